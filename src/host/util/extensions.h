#pragma once

#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/routines/routine.h"
#include "engine/scene/node.h"

namespace kivo {

// Small operations that all folders use. For a node's components, see Node::Get and Node::At.
struct Extensions {
  // Read the tables' numbers joined by ";", such as "1.5;-2;0". An empty text is zero and further
  // numbers are ignored; a malformed text throws an error that quotes it.
  static Vec2 String2Vec2(std::string_view text);
  static Vec3 String2Vec3(std::string_view text);
  static Color String2Color(std::string_view text);
  // The reverse, with a fixed number of decimals: "1.00;2.50;0.00".
  static std::string Vector2ConfigVal(Vec3 vector, unsigned decimals);

  static bool DefaultTraverseCondition(const Node&) { return false; }

  // Calls visit(Node&) on `source` (if `ifparent`) and on the nodes below it, depth first. A child
  // for which `interrupt` is true is visited, but the nodes below that child are not.
  template <class Visit, class Interrupt = decltype(&DefaultTraverseCondition)>
  static void TraverseChildrenToDo(Node& source, Visit&& visit,
                                   Interrupt interrupt = &DefaultTraverseCondition,
                                   bool ifparent = true) {
    if (ifparent) visit(source);
    for (int i = 0; i < source.ChildCount(); ++i) {
      Node& child = source.Child(i);
      visit(child);
      if (!interrupt(child)) TraverseChildrenToDo(child, visit, interrupt, false);
    }
  }

  // The node's T, added when it has none.
  template <class T>
  static T& AddOrGetComponent(Node& node) {
    T* found = node.Get<T>();
    return found ? *found : node.Add<T>();
  }

  // Calls Dispose on everything that a list or map of pointers or handles holds, then empties it.
  template <class Container>
  static void ContainerClear(Container& container) {
    for (auto& entry : container) {
      if constexpr (requires { entry.second; }) {
        if (entry.second) entry.second->Dispose();
      } else {
        if (entry) entry->Dispose();
      }
    }
    container = Container();
  }

  // Destroys the node if it is still there.
  static void DestroyObj(Handle<Node> node) {
    if (node) node->Destroy();
  }

  // Runs the action after that much game time. There is room for one: a later action takes the
  // place of one that still waits. WaitHandle keeps any number.
  static void Invoke(Delegate<void()> action, float seconds);

  // As FrameHelper's.
  static RoutineHandle StartRoutine(Routine routine);
  static void StopRoutine(RoutineHandle routine) { routine.Stop(); }
};

}  // namespace kivo
