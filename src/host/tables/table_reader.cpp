/*
 * Fills a table from the bytes of its file. The bytes first become an object graph; RowReader then
 * walks from the root through the dictionary and its pairs to the rows. Columns find their members
 * by name, so an unknown member is ignored and an absent one leaves the column's default.
 */
#include "host/tables/table_reader.h"

#include <fmt/format.h>

#include <span>

#include "host/tables/nrbf/object_graph.h"

namespace kivo {
namespace {

using nrbf::Value;
using ObjectKind = nrbf::Object::Kind;

// Rows may share a text or a list, so what they expand to needs a bound of its own.
constexpr size_t kMaxRowBytes = 32 << 20;

class RowReader {
 public:
  explicit RowReader(std::string_view bytes) : graph_(nrbf::ReadObjectGraph(bytes)) {}

  void ReadInto(AnyTable& table) {
    const std::string tableClass = fmt::format("{}.{}", nrbf::kTableLibrary, table.Name());
    const nrbf::Object& root = InstanceOf(tableClass, {Value::Kind::Reference, graph_.root});
    const nrbf::Object& dict = Resolve(Member(root, "Dict"), ObjectKind::Instance, "Dict");
    const Value* pairs = dict.Member("KeyValuePairs");
    if (!pairs) {
      // Only a dictionary that has no room for pairs is written without them.
      int hashSize = -1;
      Read(Member(dict, "HashSize"), "HashSize", hashSize);
      if (hashSize != 0) throw TableError("\"KeyValuePairs\" is missing");
      return;
    }
    for (const Value& item : Resolve(*pairs, ObjectKind::Array, "KeyValuePairs").values) {
      const nrbf::Object& pair = Resolve(item, ObjectKind::Instance, "KeyValuePairs");
      int id = 0;
      Read(Member(pair, "key"), "key", id);
      // Must precede table.Row, which adds the id. A repeated id would also append to the lists
      // already read.
      if (table.Has(id)) throw TableError(fmt::format("two rows have the id {}", id));
      const nrbf::Object& row = InstanceOf(tableClass + "Item", Member(pair, "value"));
      for (const Column& column : table.Row(id)) {
        const Value* value = row.Member(column.name);
        // Null keeps the default even for a number, which Read would reject.
        if (!value || value->kind == Value::Kind::Null) continue;
        std::visit([&](auto* field) { Read(*value, column.name, *field); }, column.cell.field);
      }
    }
  }

 private:
  [[noreturn]] static void WrongType(std::string_view name) {
    throw TableError(fmt::format("\"{}\" has the wrong type", name));
  }

  static const Value& Member(const nrbf::Object& instance, std::string_view name) {
    const Value* value = instance.Member(name);
    if (!value) throw TableError(fmt::format("\"{}\" is missing", name));
    return *value;
  }

  const nrbf::Object& Resolve(Value value, ObjectKind kind, std::string_view name) const {
    if (value.kind != Value::Kind::Reference) WrongType(name);
    // The lookup cannot miss, because ReadObjectGraph has checked the root and every reference.
    const nrbf::Object& object = graph_.objects.at(value.number);
    if (object.kind != kind) WrongType(name);
    return object;
  }

  const nrbf::Object& InstanceOf(const std::string& className, Value value) const {
    const nrbf::Object& instance = Resolve(value, ObjectKind::Instance, className);
    if (instance.layout->name != className) {
      throw TableError(fmt::format("expected an object of the class {}", className));
    }
    return instance;
  }

  // A shared text is charged at each use: one of 1 MiB fits in 32 columns, and the 33rd throws.
  void Spend(size_t bytes) {
    spent_ += bytes;
    if (spent_ > kMaxRowBytes) throw TableError("the rows are too large");
  }

  void Read(Value value, std::string_view name, int& field) const {
    if (value.kind != Value::Kind::Int) WrongType(name);
    field = value.number;
  }

  void Read(Value value, std::string_view name, std::string& field) {
    if (value.kind == Value::Kind::Null) return;
    const std::string_view text = Resolve(value, ObjectKind::Text, name).text;
    Spend(text.size());
    field = text;
  }

  template <class Item>
  void Read(Value value, std::string_view name, std::vector<Item>& field) {
    const nrbf::Object& list = Resolve(value, ObjectKind::Instance, name);
    const auto& items = Resolve(Member(list, "_items"), ObjectKind::Array, name).values;
    int size = 0;
    Read(Member(list, "_size"), name, size);
    // The array may be longer than the list: with 4 slots and a size of 3, only the first 3 are
    // read.
    if (size < 0 || size > std::ssize(items)) {
      throw TableError(fmt::format("\"{}\" claims {} of {} items", name, size, items.size()));
    }
    // Charges the slots themselves, since null or empty texts would otherwise cost nothing.
    Spend(size * sizeof(Item));
    for (const Value& item : std::span(items).first(size)) Read(item, name, field.emplace_back());
  }

  nrbf::ObjectGraph graph_;
  size_t spent_ = 0;
};

}  // namespace

void ReadTable(std::string_view bytes, AnyTable& table) {
  // Old rows must go first, or their ids would count as duplicates.
  table.Clear();
  try {
    RowReader(bytes).ReadInto(table);
  } catch (const TableError& error) {
    // Drops the rows read before the error, so no half-filled table remains.
    table.Clear();
    throw TableError(fmt::format("the table {} is damaged: {}", table.Name(), error.what()));
  }
}

}  // namespace kivo
