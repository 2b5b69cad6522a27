/*
 * Turns the bytes of a serialised table into a flat map from object id to text, instance or array.
 * Parser makes one forward sweep: it stores an object written inside another under its own id and
 * leaves a reference in the parent. CheckReferences runs only on the finished map, since a
 * reference may name an object that comes later in the stream. Texts and names stay views into the
 * input.
 */
#include "host/tables/nrbf/object_graph.h"

#include <algorithm>
#include <string>

#include "host/tables/nrbf/byte_reader.h"

namespace kivo::nrbf {
namespace {

// A few bytes can announce billions of nulls, so the stream's size alone bounds nothing.
constexpr size_t kMaxValues = 1 << 21;
constexpr size_t kMaxMembers = 1024;
constexpr size_t kMaxRank = 32;
// Each nested object costs several native stack frames, from ReadObject through Append and back,
// so this bounds the stack.
constexpr int kMaxDepth = 64;

class Parser {
 public:
  explicit Parser(std::string_view bytes) : in_(bytes) {}

  // Works once per Parser: the position only moves forward and the graph is moved out at the end.
  ObjectGraph Parse() {
    if (Record{in_.Byte()} != Record::Header) in_.Fail("no stream header");
    graph_.root = in_.Int();
    in_.Int();  // the id of the header array, which only remote calls have
    if (in_.Int() != 1 || in_.Int() != 0) in_.Fail("unknown format version");
    for (Record record = NextRecord(); record != Record::End; record = NextRecord()) {
      // A nested object is paid for by the slot it fills in its parent; an object at the top level
      // has no slot and pays here.
      Spend(1);
      ReadObject(record);
    }
    return std::move(graph_);
  }

 private:
  // Libraries may be named between any two records; classes are matched by name alone.
  Record NextRecord() {
    for (;;) {
      const Record record{in_.Byte()};
      if (record != Record::Library) return record;
      in_.Int();
      in_.Text();
    }
  }

  // Called before values are stored. `spent_` never exceeds kMaxValues, so the subtraction cannot
  // wrap, however large `values` is.
  void Spend(size_t values) {
    if (values > kMaxValues - spent_) in_.Fail("too many values");
    spent_ += values;
  }

  int32_t ReadObject(Record record) {
    if (++depth_ > kMaxDepth) in_.Fail("objects nested too deeply");
    const int32_t id = in_.Int();
    // The body is read before the emplace, so nested objects enter the map first, and an object
    // that reuses its parent's id is caught when the parent is stored.
    if (!graph_.objects.emplace(id, ReadBody(record, id)).second) in_.Fail("object id used twice");
    --depth_;
    return id;
  }

  Object ReadBody(Record record, int32_t id) {
    switch (record) {
      case Record::String:
        return {.kind = Object::Kind::Text, .text = in_.Text()};
      case Record::ClassWithId: {
        // This number is the id of an earlier object that carried the full class description, not
        // the id of this instance.
        const auto found = layouts_.find(in_.Int());
        if (found == layouts_.end()) in_.Fail("instance of an undescribed class");
        return ReadInstance(found->second);
      }
      case Record::SystemClassWithMembers:
      case Record::ClassWithMembers:
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes:
        // The layout is stored before the members are read, so a nested member may already be a
        // ClassWithId that points to it.
        return ReadInstance(layouts_[id] = ReadLayout(record));
      case Record::BinaryArray: {
        // The length needs its own statement: it precedes the type in the stream, and C++ leaves
        // the order of evaluating arguments open.
        const size_t length = ReadDimensions();
        return ReadArray(length, ReadTypeDetail(MemberType{in_.Byte()}));
      }
      case Record::PrimitiveArray: {
        const size_t length = in_.Count();
        return ReadArray(length, Primitive{in_.Byte()});
      }
      case Record::ObjectArray:
      case Record::StringArray:
        return ReadArray(in_.Count(), std::nullopt);
      default:
        in_.Fail("unexpected record " + std::to_string(static_cast<int>(record)));
    }
  }

  std::shared_ptr<const ClassLayout> ReadLayout(Record record) {
    auto layout = std::make_shared<ClassLayout>();
    layout->name = in_.Text();
    const size_t count = in_.Count();
    if (count > kMaxMembers) in_.Fail("too many members");
    for (size_t i = 0; i < count; ++i) layout->members.push_back(in_.Text());
    if (record == Record::SystemClassWithMembersAndTypes ||
        record == Record::ClassWithMembersAndTypes) {
      // All the type bytes come first, then their details in member order. For Primitive, String,
      // Primitive, Take consumes three bytes, and the loop then reads two primitive codes and
      // leaves the middle entry unset.
      for (const char type : in_.Take(count)) {
        layout->primitives.push_back(ReadTypeDetail(static_cast<MemberType>(type)));
      }
    }
    // Without declared types the list is still empty; this gives each member an unset entry, so
    // ReadInstance can index it and expects a record for each.
    layout->primitives.resize(count);
    if (record == Record::ClassWithMembers || record == Record::ClassWithMembersAndTypes) {
      in_.Int();  // the library
    }
    return layout;
  }

  // Reads what follows a declared type; answers the primitive if values come without a record.
  std::optional<Primitive> ReadTypeDetail(MemberType type) {
    if (type > MemberType::PrimitiveArray) in_.Fail("unknown member type");
    if (type == MemberType::Primitive) return Primitive{in_.Byte()};
    if (type == MemberType::PrimitiveArray) in_.Byte();
    if (type == MemberType::SystemClass || type == MemberType::Class) in_.Text();
    if (type == MemberType::Class) in_.Int();
    return std::nullopt;
  }

  // Answers the number of items.
  size_t ReadDimensions() {
    const ArrayShape shape{in_.Byte()};
    const size_t rank = in_.Count();
    if (shape > ArrayShape::RectangularOffset || rank == 0 || rank > kMaxRank) {
      in_.Fail("unknown array shape");
    }
    uint64_t length = 1;
    for (size_t i = 0; i < rank; ++i) {
      // Capping after each factor keeps the 64-bit product from overflowing. Dimensions 3 and 4
      // give 12; an oversized product stays one above the limit, for Spend to reject in ReadArray,
      // unless a later zero makes it 0.
      length = std::min<uint64_t>(length * in_.Count(), kMaxValues + 1);
    }
    if (shape >= ArrayShape::SingleOffset) in_.Take(rank * sizeof(int32_t));
    return length;
  }

  Object ReadInstance(std::shared_ptr<const ClassLayout> layout) {
    Object instance{.kind = Object::Kind::Instance, .layout = layout};
    const size_t count = layout->members.size();
    Spend(count);
    // One Append may fill several members with a run of nulls, so the number of values, not a loop
    // counter, tells which member is next.
    while (instance.values.size() < count) {
      Append(instance.values, count, layout->primitives[instance.values.size()]);
    }
    return instance;
  }

  Object ReadArray(size_t length, std::optional<Primitive> primitive) {
    Object array{.kind = Object::Kind::Array};
    Spend(length);
    while (array.values.size() < length) Append(array.values, length, primitive);
    return array;
  }

  // Appends the next value, or run of nulls, to `values`, which has room for `limit`.
  void Append(std::vector<Value>& values, size_t limit, std::optional<Primitive> primitive) {
    if (primitive) return values.push_back(ReadPrimitive(*primitive));
    switch (const Record record = NextRecord()) {
      case Record::Null:
        return values.push_back({});
      case Record::NullRun256:
      case Record::NullRun: {
        const size_t run = record == Record::NullRun ? in_.Count() : in_.Byte();
        // With room for 10 and 4 values present, a run of 6 fits and 7 fails. Callers append only
        // while there is room, so the subtraction cannot wrap.
        if (run > limit - values.size()) in_.Fail("a run of nulls is too long");
        return values.resize(values.size() + run);
      }
      case Record::TypedPrimitive:
        return values.push_back(ReadPrimitive(Primitive{in_.Byte()}));
      case Record::Reference:
        return values.push_back({Value::Kind::Reference, in_.Int()});
      default:
        // The record starts an object written in place; it is read whole and only its id is kept
        // here.
        return values.push_back({Value::Kind::Reference, ReadObject(record)});
    }
  }

  Value ReadPrimitive(Primitive type) {
    switch (type) {
      case Primitive::Int32:
        return {Value::Kind::Int, in_.Int()};
      case Primitive::Boolean:
      case Primitive::Byte:
      case Primitive::SByte:
        return Skip(1);
      case Primitive::Int16:
      case Primitive::UInt16:
        return Skip(2);
      case Primitive::Single:
      case Primitive::UInt32:
        return Skip(4);
      case Primitive::Double:
      case Primitive::Int64:
      case Primitive::UInt64:
      case Primitive::TimeSpan:
      case Primitive::DateTime:
        return Skip(8);
      case Primitive::Char: {
        const uint8_t lead = in_.Byte();  // UTF-8
        // The lead byte tells how many bytes follow: 0x41 adds none, 0xe4 passes the first two
        // tests and adds 2.
        return Skip((lead >= 0xc0) + (lead >= 0xe0) + (lead >= 0xf0));
      }
      case Primitive::Decimal:
        // A decimal is written as text with its length in front, so no bytes remain to skip.
        in_.Text();
        return Skip(0);
    }
    // Reached by a code that matches no case; its width is unknown, so reading could not go on in
    // step.
    in_.Fail("unknown primitive type");
  }

  Value Skip(size_t bytes) {
    in_.Take(bytes);
    return {Value::Kind::OtherPrimitive};
  }

  ByteReader in_;
  ObjectGraph graph_;
  // Keyed by the id of the object that carried the description; the instances share ownership of
  // the layout.
  std::unordered_map<int32_t, std::shared_ptr<const ClassLayout>> layouts_;
  size_t spent_ = 0;
  int depth_ = 0;
};

// Peels off the objects that nothing refers to; what cannot be peeled lies on a cycle.
void CheckReferences(const ObjectGraph& graph) {
  if (!graph.objects.contains(graph.root)) throw TableError("no root object");
  std::unordered_map<int32_t, size_t> referrers;
  for (const auto& [id, object] : graph.objects) {
    for (const Value& value : object.values) {
      if (value.kind != Value::Kind::Reference) continue;
      if (!graph.objects.contains(value.number)) {
        throw TableError("reference to the missing object " + std::to_string(value.number));
      }
      // Counts references, not referring objects: an object that refers twice to another adds two
      // here and takes two away below.
      ++referrers[value.number];
    }
  }
  std::vector<int32_t> peeled;
  for (const auto& [id, object] : graph.objects) {
    if (!referrers.contains(id)) peeled.push_back(id);
  }
  // The list grows while it is walked, so it needs an index. If 1 refers to 2 and 3, and 2 refers
  // to 3, the counts are 1 for 2 and 2 for 3; the order becomes 1, 2, 3. Two objects that refer to
  // each other never reach 0 and leave the list short.
  for (size_t next = 0; next < peeled.size(); ++next) {
    for (const Value& value : graph.objects.at(peeled[next]).values) {
      if (value.kind == Value::Kind::Reference && --referrers[value.number] == 0) {
        peeled.push_back(value.number);
      }
    }
  }
  if (peeled.size() != graph.objects.size()) throw TableError("objects refer in a cycle");
}

}  // namespace

const Value* Object::Member(std::string_view name) const {
  if (!layout) return nullptr;
  const auto found = std::ranges::find(layout->members, name);
  // ReadInstance stores exactly one value per member, in layout order, so the name's index is also
  // the value's index.
  return found == layout->members.end() ? nullptr : &values[found - layout->members.begin()];
}

ObjectGraph ReadObjectGraph(std::string_view bytes) {
  ObjectGraph graph = Parser(bytes).Parse();
  CheckReferences(graph);
  return graph;
}

}  // namespace kivo::nrbf
