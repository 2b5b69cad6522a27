#pragma once

#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/ordered_map.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace kivo {

// Clear rebuilds every view; Add makes views for new items only; Remove destroys those of items
// that are gone; Modify binds anew the views whose item has been replaced.
enum class AdapterReloadType { Clear = 1, Add = 2, Remove = 3, Modify = 4 };
// Constantly spreads the making of views over frames.
enum class CreateType { Constantly = 1, Immediately = 2 };

// Component "adapter". Keeps one child view, named "item_" and its position, for each item of a
// list. Items are Objects, told apart by identity.
//
// Fields: "view" (the child that views are copied from) or "views" ({key: child}); "rate" (if
// given, about that many views are made in a frame). Those children are hidden and moved out of the
// list.
class BaseAdapter final : public Component {
 public:
  using Item = Handle<Object>;
  using ViewDataBindingCallback = Delegate<void(Node& view, Object& item, int position)>;
  using ViewDataBindingMultiCallback =
      Delegate<void(const std::string& key, Node& view, Object& item, int position)>;

  void Load(const Fields& fields) override;

  // Sets `callback` for a list whose items are all of one class.
  template <class T>
  void SetCallback(Delegate<void(Node&, T&, int)> bind) {
    callback = Bind(this, [bind](Node& view, Object& item, int position) {
      bind(view, static_cast<T&>(item), position);
    });
  }

  // Shows a list of pointers or handles. Nothing happens without `callback` or the view to copy.
  template <class List>
  void Init(const List& objList, AdapterReloadType reloadType) {
    if (callback && adaptView) Reload(ItemsOf(objList), {}, reloadType);
  }
  // The same with `multiCallback`, each view a copy of the one that its key names.
  template <class List>
  void Init(const List& objList, std::vector<std::string> keys, AdapterReloadType reloadType) {
    if (!multiCallback || keys.empty() || adapterValues.IsEmpty()) return;
    Reload(ItemsOf(objList), std::move(keys), reloadType);
  }

  // Destroys every view.
  void ClearView();
  // Names every child after its place.
  void ResortItemName();
  // In the order of their items.
  const std::vector<Handle<Node>>& Views() const { return viewList; }

  ViewDataBindingCallback callback;
  ViewDataBindingMultiCallback multiCallback;
  // Runs at the end of the frame in which a reload has made its last view.
  Delegate<void()> CreateInstanceFinishHandle;

 private:
  // A position whose view has to be made or bound anew.
  struct Change {
    int position = 0;
    Item item;
    std::string key;  // Empty with a single view to copy.
  };

  template <class List>
  static std::vector<Item> ItemsOf(const List& list) {
    std::vector<Item> items;
    for (const auto& pointer : list) items.emplace_back(*pointer);
    return items;
  }

  void Reload(std::vector<Item> items, std::vector<std::string> keys, AdapterReloadType reloadType);
  void MoveOriginalsOut();
  void RemoveViewsNotIn(const std::vector<Item>& items);
  Routine CreateInstance(std::vector<Change> modifyList, AdapterReloadType reloadType);
  void CreateView(const Change& change);
  void BindView(Node& view, const Change& change) const;

  Handle<Node> adaptView;
  OrderedMap<std::string, Handle<Node>> adapterValues;
  CreateType type = CreateType::Immediately;
  int rate = 10;
  std::vector<Handle<Node>> viewList;
  std::vector<Item> lastDataList;
};

}  // namespace kivo
