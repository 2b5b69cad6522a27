#pragma once

#include <vector>

#include "engine/draw/pass/draw_list.h"
#include "engine/draw/sorting.h"

namespace kivo {

class Camera;
class Node;
class Renderer;
class SpriteMask;

// Gathers what a camera sees from the scene graph, sorts it and paints it.
class DrawQueue {
 public:
  // Adds the camera's picture to the list, over what is there.
  static void Paint(const Camera& camera, DrawList& list);

  // For DrawComponent::Enqueue.
  void Add(Renderer& renderer);
  void Add(const SpriteMask& mask);

 private:
  static constexpr int kNoGroup = -1;

  // Where in the scene graph the walk stands.
  struct Place {
    DrawScope scope;
    int objectLayer = 0;
    int group = kNoGroup;
  };
  // A renderer, or else a group.
  struct Entry {
    int group = kNoGroup;  // The number of the group that it is in.
    SortKey key;
    int number = 0;  // Counts up through the hierarchy.
    Renderer* renderer = nullptr;
    Color tint;
    std::optional<Rect> clip;
  };
  struct Mask {
    const SpriteMask* mask = nullptr;
    int group = kNoGroup;
  };

  void Gather(const Node& node, Place place);
  Entry& AddEntry(const Place& place, SortKey key);
  void PaintGroup(int group);
  void PaintRenderer(const Entry& entry);
  void MarkReachingMasks();

  // Only good during Paint; the lists keep their memory between calls.
  const Camera* camera_ = nullptr;
  DrawList* list_ = nullptr;
  Affine worldToView_;
  const Place* place_ = nullptr;
  std::vector<DrawComponent*> onNode_;
  std::vector<Entry> entries_;
  std::vector<Mask> masks_;
  std::vector<const SpriteMask*> reaching_;  // The masks that reach the entry being painted.
  std::vector<const SpriteMask*> marked_;    // The masks that mark_ stands for.
  int mark_ = 0;
};

}  // namespace kivo
