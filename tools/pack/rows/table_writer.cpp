/*
 * Serialises a table in .NET's binary format, as an object whose `Dict` member is a dictionary
 * from id to row. Write emits the header, the library and the root object, then works through
 * `pending_`. Refer writes a reference with a new id at once and queues the function that writes
 * the object itself, which may queue more. The methods append to `bytes_` as they go, so values
 * must be written in the order in which their members were declared.
 */
#include "pack/rows/table_writer.h"

#include <fmt/format.h>

#include <deque>
#include <functional>
#include <map>

#include "host/tables/nrbf/format.h"

namespace kivo {
namespace {

using nrbf::MemberType;
using nrbf::Primitive;
using nrbf::Record;

constexpr int kRootId = 1;
constexpr int kLibraryId = 2;
constexpr char kSystemLibrary[] =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string TableLibrary() {
  return fmt::format("{}, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
                     nrbf::kTableLibrary);
}

// The name of a generic collection class over one system type.
std::string GenericOf(std::string_view generic, std::string_view type) {
  return fmt::format("System.Collections.Generic.{}`1[[System.{}, {}]]", generic, type,
                     kSystemLibrary);
}

// The name of a generic collection class from Int32 to a row class.
std::string KeyedBy(std::string_view generic, std::string_view rowClass) {
  return fmt::format("System.Collections.Generic.{}`2[[System.Int32, {}],[{}, {}]]", generic,
                     kSystemLibrary, rowClass, TableLibrary());
}

// The only primitive in a table is Int32, so `type` and a class name say all about a member.
struct Member {
  std::string_view name;
  MemberType type;
  std::string className;
};

Member Declare(std::string_view name, const int*) { return {name, MemberType::Primitive}; }
Member Declare(std::string_view name, const std::string*) { return {name, MemberType::String}; }
Member Declare(std::string_view name, const std::vector<int>*) {
  return {name, MemberType::SystemClass, GenericOf("List", "Int32")};
}
Member Declare(std::string_view name, const std::vector<std::string>*) {
  return {name, MemberType::SystemClass, GenericOf("List", "String")};
}

// Writes objects breadth first: a member refers to its object, which follows at the top level.
class TableWriter {
 public:
  // `rowClass_` is built from `tableClass_`, so the fields below must stay declared in that order.
  explicit TableWriter(AnyTable& table)
      : table_(table),
        ids_(table.Ids()),
        tableClass_(fmt::format("{}.{}", nrbf::kTableLibrary, table.Name())),
        rowClass_(tableClass_ + "Item") {}

  std::string Write() {
    Code(Record::Header);
    for (const int field : {kRootId, -1, 1, 0}) Int(field);
    Code(Record::Library);
    Int(kLibraryId);
    Text(TableLibrary());

    BeginInstance(kRootId, tableClass_,
                  {{"Dict", MemberType::SystemClass, KeyedBy("Dictionary", rowClass_)}});
    Refer([this](int id) { Dictionary(id); });
    // An object may queue others while it is written. A deque keeps its elements in place on
    // push_back, so the running function stays valid; it is popped after it returns.
    for (; !pending_.empty(); pending_.pop_front()) pending_.front()();
    Code(Record::End);
    return std::move(bytes_);
  }

 private:
  void Dictionary(int id) {
    const std::string comparer = GenericOf("GenericEqualityComparer", "Int32");
    std::vector<Member> members = {{"Version", MemberType::Primitive},
                                   {"Comparer", MemberType::SystemClass, comparer},
                                   {"HashSize", MemberType::Primitive}};
    // An empty dictionary has HashSize 0 and no array of pairs. The member here and its value
    // below must be left out under the same condition, or the bytes that follow would be read as
    // the wrong field.
    if (!ids_.empty()) {
      members.push_back(
          {"KeyValuePairs", MemberType::SystemClass, KeyedBy("KeyValuePair", rowClass_) + "[]"});
    }
    BeginInstance(id, KeyedBy("Dictionary", rowClass_), members);
    Int(ids_.size());
    // Captured by value, since the local `comparer` is gone by the time the queue gets here.
    Refer([this, comparer](int comparerId) { BeginInstance(comparerId, comparer, {}); });
    Int(ids_.size());
    if (!ids_.empty()) Refer([this](int arrayId) { Pairs(arrayId); });
  }

  void Pairs(int id) {
    const std::string pairClass = KeyedBy("KeyValuePair", rowClass_);
    Code(Record::BinaryArray);
    Int(id);
    Code(nrbf::ArrayShape::Single);
    Int(1);  // rank
    Int(ids_.size());
    Code(MemberType::SystemClass);
    Text(pairClass);
    // Pairs and rows draw on the same counter: the array has id 5, so the first pair is -6 and its
    // row 7, the next pair -8 and its row 9.
    for (const int key : ids_) {
      // A pair is a value type: it stands in place, under a negative id.
      BeginInstance(-++lastId_, pairClass,
                    {{"key", MemberType::Primitive}, {"value", MemberType::Class, rowClass_}});
      Int(key);
      Refer([this, key](int rowId) { Row(rowId, table_.Row(key)); });
    }
  }

  void Row(int id, const std::vector<Column>& columns) {
    std::vector<Member> members;
    for (const auto& column : columns) {
      std::visit([&](auto* field) { members.push_back(Declare(column.name, field)); },
                 column.cell.field);
    }
    BeginInstance(id, rowClass_, members);
    for (const auto& column : columns) {
      std::visit([this](auto* field) { Field(*field); }, column.cell.field);
    }
  }

  void Field(int value) { Int(value); }

  void Field(const std::string& text) {
    Code(Record::String);
    Int(++lastId_);
    Text(text);
  }

  template <class Item>
  void Field(const std::vector<Item>& list) {
    constexpr bool kOfInts = std::is_same_v<Item, int>;
    // `list` is read when the queue gets to it, after Row has returned, so it must be the table's
    // own field and stay where it is until Write ends.
    Refer([this, &list](int id) {
      BeginInstance(id, Declare("", &list).className,
                    {{"_items", kOfInts ? MemberType::PrimitiveArray : MemberType::StringArray},
                     {"_size", MemberType::Primitive},
                     {"_version", MemberType::Primitive}});
      Refer([this, &list](int arrayId) {
        Code(kOfInts ? Record::PrimitiveArray : Record::StringArray);
        Int(arrayId);
        Int(list.size());
        if (kOfInts) Code(Primitive::Int32);
        for (const Item& item : list) Field(item);
      });
      Int(list.size());
      Int(0);
    });
  }

  // The first instance of a class describes it; later ones point at that description.
  void BeginInstance(int id, const std::string& className, const std::vector<Member>& members) {
    // Instances of one class must have the same members, as the later ones carry no list of them.
    // The second pair, -8, just points back at -6.
    const auto [described, isFirst] = described_.emplace(className, id);
    if (!isFirst) {
      Code(Record::ClassWithId);
      Int(id);
      Int(described->second);
      return;
    }
    const bool isSystem = className.starts_with("System.");
    Code(isSystem ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
    Int(id);
    Text(className);
    Int(members.size());
    for (const Member& member : members) Text(member.name);
    for (const Member& member : members) Code(member.type);
    // Extra details follow the type codes in member order: the code of the primitive, or a class
    // name, which for a row class is followed by the library's id. Strings and string arrays have
    // none.
    for (const auto& [name, type, memberClass] : members) {
      if (type == MemberType::Primitive || type == MemberType::PrimitiveArray) {
        Code(Primitive::Int32);
      }
      if (!memberClass.empty()) Text(memberClass);
      if (type == MemberType::Class) Int(kLibraryId);
    }
    if (!isSystem) Int(kLibraryId);
  }

  // Writes a reference now, and has `write` write its object later.
  void Refer(std::function<void(int id)> write) {
    Code(Record::Reference);
    Int(++lastId_);
    // bind_front copies the id, so later calls that raise `lastId_` don't change it.
    pending_.push_back(std::bind_front(std::move(write), lastId_));
  }

  void Code(auto code) { bytes_ += static_cast<char>(code); }

  // Four bytes, lowest first: 258 becomes 02 01 00 00, and -1 becomes FF four times.
  void Int(int64_t value) {
    for (int shift = 0; shift < 32; shift += 8) Code(value >> shift);
  }

  void Text(std::string_view text) {
    // The length in bytes goes first, seven bits at a time from the lowest; a set top bit says
    // that more follow. 300 becomes AC 02.
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7) Code(length | 0x80);
    Code(length);
    bytes_ += text;
  }

  AnyTable& table_;
  const std::vector<int> ids_;
  const std::string tableClass_;
  const std::string rowClass_;
  std::string bytes_;
  std::map<std::string, int> described_;
  std::deque<std::function<void()>> pending_;
  // Ids 1 and 2 belong to the root and the library, so the first new one is 3.
  int lastId_ = kLibraryId;
};

}  // namespace

std::string WriteTable(AnyTable& table) { return TableWriter(table).Write(); }

}  // namespace kivo
