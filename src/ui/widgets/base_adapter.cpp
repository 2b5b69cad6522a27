/*
 * Keeps a list's child views in step with its items. Reload compares the new items with
 * lastDataList, drops views where the reload type asks for it, and gathers the positions that need
 * work; the CreateInstance routine then makes or binds those views, over several frames if a rate
 * is set. viewList and lastDataList go by the same positions, which is what removing and modifying
 * rely on.
 */
#include "ui/widgets/base_adapter.h"

#include <algorithm>

#include "engine/resources/template.h"
#include "engine/scene/node.h"

namespace kivo {
namespace {

// By id: the handles of two items that are both freed would compare equal.
bool Holds(const std::vector<BaseAdapter::Item>& items, const BaseAdapter::Item& item) {
  return std::ranges::count(items, item.Id(), &BaseAdapter::Item::Id) > 0;
}

// A destroyed node lasts until the end of the frame; the list must be rid of it now.
void DestroyAtOnce(const Handle<Node>& view) {
  if (!view) return;
  view->SetActive(false);
  view->SetParent(nullptr);
  view->Destroy();
}

}  // namespace

void BaseAdapter::Load(const Fields& fields) {
  const auto original = [this](const Fields& path) -> Node& {
    Node* node = GetNode().Find(path.AsText());
    if (!node) path.Fail("there is no such node");
    node->SetActive(false);
    return *node;
  };
  if (const Fields view = fields["view"]) adaptView = original(view);
  for (const auto& [key, view] : fields["views"].Members()) adapterValues[key] = original(view);
  // Giving a rate is what switches to Constantly. It must be at least 1 because CreateInstance
  // divides by it.
  if (const Fields perFrame = fields["rate"]) {
    type = CreateType::Constantly;
    rate = perFrame.AsInt();
    if (rate < 1) perFrame.Fail("must be at least 1");
  }
}

void BaseAdapter::Reload(std::vector<Item> items, std::vector<std::string> keys,
                         AdapterReloadType reloadType) {
  using enum AdapterReloadType;
  // Once the originals are out, sibling indexes and names count views alone. Those already moved
  // are left where they are.
  MoveOriginalsOut();
  if (reloadType == Clear) ClearView();
  // Has to come before lastDataList is replaced, as the old items tell which view belongs to
  // which.
  if (reloadType == Remove) RemoveViewsNotIn(items);
  // An owner that only ever adds destroys the views of the items that leave itself.
  if (reloadType == Add) std::erase(viewList, nullptr);

  std::vector<Change> modifyList;
  for (int i = 0; i < std::ssize(items); ++i) {
    // Modify compares position by position, so the new list may not be longer than the old: from
    // [A, B] to [A, C] it binds position 1 anew. Add and Clear look for items not held before:
    // from [A, B] to [A, C, B], Add makes one view, at 1. Remove finds no changes, but the routine
    // still renames the views and calls the finish handle.
    const bool changed = reloadType == Modify
                             ? items[i].Id() != lastDataList.at(i).Id()
                             : reloadType != Remove && !Holds(lastDataList, items[i]);
    if (changed) modifyList.push_back({i, items[i], keys.empty() ? "" : keys.at(i)});
  }
  lastDataList = std::move(items);
  StartRoutine(this, CreateInstance(std::move(modifyList), reloadType));
}

void BaseAdapter::MoveOriginalsOut() {
  const auto moveOut = [this](const Handle<Node>& original) {
    if (original && original->Parent() == &GetNode()) original->SetParent(GetNode().Parent());
  };
  moveOut(adaptView);
  for (const auto& [key, original] : adapterValues) moveOut(original);
}

void BaseAdapter::ClearView() {
  // A reload stopped here never gets to its finish handle.
  StopRoutines(this);  // They would go on making views of the old list.
  for (const Handle<Node>& view : viewList) DestroyAtOnce(view);
  viewList.clear();
  lastDataList.clear();
}

void BaseAdapter::RemoveViewsNotIn(const std::vector<Item>& items) {
  // Goes from back to front, so that erasing a view does not shift those still to be visited.
  for (auto i = std::ssize(viewList) - 1; i >= 0; --i) {
    if (Holds(items, lastDataList.at(i))) continue;
    DestroyAtOnce(viewList[i]);
    viewList.erase(viewList.begin() + i);
  }
}

// The changes are taken by value, because the routine can go on for frames after Reload has
// returned.
Routine BaseAdapter::CreateInstance(std::vector<Change> modifyList, AdapterReloadType reloadType) {
  int made = 0;
  for (const Change& change : modifyList) {
    if (reloadType == AdapterReloadType::Modify) {
      BindView(*viewList.at(change.position), change);
      continue;
    }
    CreateView(change);
    if (reloadType == AdapterReloadType::Clear) ++made;
    // When Clear rebuilds with a rate of 10, the pauses come after the 9th, 19th and 29th view:
    // nine in the first frame, then ten in each.
    if (type == CreateType::Constantly && made % rate == rate - 1) co_await NextFrame();
  }
  ResortItemName();
  co_await EndOfFrame();
  CreateInstanceFinishHandle();
}

void BaseAdapter::CreateView(const Change& change) {
  const Handle<Node> original = change.key.empty() ? adaptView : adapterValues.Get(change.key);
  if (!original) return;
  Node& view = InstantiateCopy(*original, &GetNode());
  // Views before this one may not exist yet, so the place is held to the end of the list: position
  // 5 with three views gives place 3.
  const int place = std::min<int>(change.position, viewList.size());
  viewList.insert(viewList.begin() + place, view);
  view.SetSiblingIndex(std::min(place, GetNode().ChildCount() - 1));
  view.SetLocalScale({1, 1});
  view.SetLocalPosition(Vec3{});
  view.name = "item_" + std::to_string(change.position);
  // The original was hidden by Load, and its copy starts out hidden too.
  view.SetActive(true);
  BindView(view, change);
}

void BaseAdapter::BindView(Node& view, const Change& change) const {
  if (change.key.empty()) {
    callback(view, *change.item, change.position);
  } else {
    multiCallback(change.key, view, *change.item, change.position);
  }
}

// Views made or removed in the middle leave the names of later ones out of date, so all are
// numbered again by sibling order.
void BaseAdapter::ResortItemName() {
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    GetNode().Child(i).name = "item_" + std::to_string(i);
  }
}

}  // namespace kivo
