/*
 * Parses JSON documents and hands out small views into them. A view holds raw pointers to its
 * document and value, which stay good because documents are neither freed nor changed after
 * parsing. Reading goes down through Inner, which also notes what was read and remembers the
 * parent, so that an absent value can still say where it was expected. Errors all end in Fail,
 * which works out the path by searching the document for the value's address.
 */
#include "engine/resources/fields.h"

#include <charconv>
#include <deque>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/core/immortal.h"

namespace kivo {
namespace {

using Json = nlohmann::ordered_json;

const Json& AsJson(const void* value) { return *static_cast<const Json*>(value); }

// Searched for only when something has gone wrong, so that reading keeps no paths.
std::optional<Json::json_pointer> PointerTo(const void* target, const Json& from,
                                            const Json::json_pointer& here) {
  // Compares addresses, not contents, so that equal values in different places are told apart.
  if (&from == target) return here;
  if (!from.is_structured()) return {};
  for (const auto& [key, value] : from.items()) {
    if (auto found = PointerTo(target, value, here / key)) return found;
  }
  return {};
}

}  // namespace

struct Fields::Document {
  std::string name;
  Json root;
  bool noteReads = false;
  // The addresses of the values that views were made for; filled only with noteReads.
  std::unordered_set<const void*> read;
};

FieldError::FieldError(const std::string& document, std::string where, std::string why)
    : std::runtime_error(document + (where.empty() ? "" : ":" + where) + ": " + why),
      pointer(std::move(where)),
      reason(std::move(why)) {}

Fields Fields::Parse(std::string name, std::string_view json, bool noteReads) {
  Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) throw FieldError(name, "", "not JSON");
  Fields fields;
  // A deque does not move its elements when it grows at the end, so pointers to earlier documents
  // stay valid. Text that is not JSON has thrown by now and leaves no document behind.
  fields.document_ = &Immortal<std::deque<Document>>().emplace_back();
  fields.document_->name = std::move(name);
  fields.document_->root = std::move(root);
  fields.document_->noteReads = noteReads;
  fields.value_ = &fields.document_->root;
  return fields;
}

bool Fields::IsMap() const { return value_ && AsJson(value_).is_object(); }
bool Fields::IsList() const { return value_ && AsJson(value_).is_array(); }
bool Fields::IsText() const { return value_ && AsJson(value_).is_string(); }
bool Fields::IsNumber() const { return value_ && AsJson(value_).is_number(); }
bool Fields::IsBool() const { return value_ && AsJson(value_).is_boolean(); }

// Makes the view of a value inside this one, or an absent view for null. The null case returns
// before document_ is used, so a default Fields can be asked for keys too.
Fields Fields::Inner(const void* value) const {
  Fields inner;
  inner.document_ = document_;
  // An absent view passes on its own parent. If "b" is missing, asking for ["b"]["c"] gives an
  // error that points at the map without "b" and names "c".
  inner.parent_ = value_ ? value_ : parent_;
  if (!value) return inner;
  if (document_->noteReads) document_->read.insert(value);
  // A JSON null counts as absent, so fallbacks apply to it, but it has been noted as read above.
  if (!AsJson(value).is_null()) inner.value_ = value;
  return inner;
}

Fields Fields::operator[](std::string_view key) const {
  if (value_) {
    if (!IsMap()) Fail("expected keys and values");
    const Json& map = AsJson(value_);
    if (const auto member = map.find(key); member != map.end()) return Inner(&*member);
  }
  Fields absent = Inner(nullptr);
  absent.absentKey_ = key;
  return absent;
}

std::vector<std::pair<std::string, Fields>> Fields::Members() const {
  if (!value_) return {};
  if (!IsMap()) Fail("expected keys and values");
  std::vector<std::pair<std::string, Fields>> members;
  for (const auto& [key, value] : AsJson(value_).items()) members.emplace_back(key, Inner(&value));
  return members;
}

std::vector<Fields> Fields::Items() const {
  if (!value_) return {};
  if (!IsList()) Fail("expected a list");
  std::vector<Fields> items;
  for (const Json& item : AsJson(value_)) items.push_back(Inner(&item));
  return items;
}

template <class T>
T Fields::Absent(const std::optional<T>& fallback) const {
  // The key is empty for a JSON null, which has a place in the document but no value.
  if (!fallback)
    Fail(absentKey_.empty() ? "a value is missing" : "\"" + absentKey_ + "\" is missing");
  return *fallback;
}

bool Fields::AsBool(std::optional<bool> fallback) const {
  if (!value_) return Absent(fallback);
  if (!IsBool()) Fail("expected true or false");
  return AsJson(value_).get<bool>();
}

int Fields::AsInt(std::optional<int> fallback) const {
  if (!value_) return Absent(fallback);
  // Goes by how the number is written: 3 passes, 3.0 does not.
  if (!AsJson(value_).is_number_integer()) Fail("expected a whole number");
  return AsJson(value_).get<int>();
}

float Fields::AsFloat(std::optional<float> fallback) const {
  if (!value_) return Absent(fallback);
  if (!IsNumber()) Fail("expected a number");
  return AsJson(value_).get<float>();
}

std::string Fields::AsText(std::optional<std::string_view> fallback) const {
  if (!value_) return std::string(Absent(fallback));
  if (!IsText()) Fail("expected a text");
  return AsJson(value_).get<std::string>();
}

Vec2 Fields::AsVec2(std::optional<Vec2> fallback) const {
  if (!value_) return Absent(fallback);
  if (IsNumber()) return Vec2(AsFloat());
  const auto items = Items();
  if (items.size() != 2) Fail("expected [x, y]");
  return {items[0].AsFloat(), items[1].AsFloat()};
}

Vec3 Fields::AsVec3(std::optional<Vec3> fallback) const {
  if (!value_) return Absent(fallback);
  const auto items = Items();
  if (items.size() != 2 && items.size() != 3) Fail("expected [x, y, z]");
  // A list of two leaves z at 0.
  return {items[0].AsFloat(), items[1].AsFloat(), items.size() == 3 ? items[2].AsFloat() : 0};
}

Color Fields::AsColor(std::optional<Color> fallback) const {
  if (!value_) return Absent(fallback);
  std::string text = AsText();
  // Without an alpha the colour is opaque: "#ffb3c1" becomes "#ffb3c1ff".
  if (text.size() == 7) text += "ff";
  std::uint32_t rgba = 0;
  const char* const end = text.data() + text.size();
  if (text.size() != 9 || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    Fail("expected a colour such as \"#ffb3c1\"");
  }
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
  // Red is in the highest byte. For "#ffb3c1" green is 0xb3, which is 179 / 255 or about 0.70.
  return {channel(24), channel(16), channel(8), channel(0)};
}

void Fields::Fail(const std::string& reason) const {
  if (!document_) throw FieldError("", "", reason);
  // An absent value has no address to look for, so the error points at the nearest container that
  // exists.
  const auto pointer = PointerTo(value_ ? value_ : parent_, document_->root, Json::json_pointer());
  throw FieldError(document_->name, pointer ? pointer->to_string() : "", reason);
}

// Needs a document parsed with noteReads, and has to come after all reading; without the notes the
// first key would already count as unread.
void Fields::RejectUnread() const {
  if (!IsMap() && !IsList()) return;
  for (const auto& [key, value] : AsJson(value_).items()) {
    // Looked up before Inner, which marks the value as read itself.
    const bool wasRead = document_->read.contains(&value);
    const Fields inner = Inner(&value);
    // List items are not held to this, as they have no key to misspell, but the maps inside them
    // are searched.
    if (IsMap() && !wasRead) inner.Fail("unknown key \"" + key + "\"");
    inner.RejectUnread();
  }
}

}  // namespace kivo
