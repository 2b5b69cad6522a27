#pragma once

#include <memory>
#include <optional>
#include <string>

#include "drive/words.h"
#include "engine/core/math.h"

namespace kivo {

class Node;
class Stage;

// Nothing has the name, at least not yet.
class MissingTarget : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

// Something that a script can touch, drag to or ask about. All points are screen pixels.
class Target {
 public:
  virtual ~Target() = default;

  // The box in which to look for a pixel to touch.
  virtual Rect Area() const = 0;
  // Where it stands, for conditions on positions.
  virtual Vec2 Position() const { return Area().Centre(); }
  // Where a drag that is bound for it ends.
  virtual Vec2 Goal() const { return Area().Centre(); }
  // The point that has to reach the goal when this is dragged by the pixel `grip`.
  virtual Vec2 CarriedPoint(Vec2 grip) const { return grip; }

  // Why no finger can use it at all ("is inactive"), or nothing.
  virtual std::optional<std::string> WhyHidden() const { return {}; }
  // Whether a finger on this pixel would touch it.
  virtual bool IsTouchedAt(Vec2 pixel) const = 0;
  // What a finger on this pixel would touch instead, for the message.
  virtual std::string DescribeTouchAt(Vec2 /*pixel*/) const { return "something else"; }

  // Does what a player would do to get it on the screen: swipe, or, while a finger is `carrying`
  // something to it, hold that finger at the screen's edge.
  virtual void BringIntoView(Stage&, std::optional<int> /*carrying*/) {}

  // Its node; throws ScriptError for a target that has none.
  virtual Node& GetNode() const;

  // The pixel nearest its middle at which a finger touches it. Throws ScriptError when it is
  // hidden, off the screen or covered.
  Vec2 PixelToTouch() const;
  // The same for its part within a box of the screen.
  Vec2 PixelToTouchWithin(const Rect& window) const;

  // As the script wrote it.
  std::string name;
};

// Asks the finders of the vocabulary in turn; throws MissingTarget when none knows the name.
std::unique_ptr<Target> FindTarget(const std::string& name, Stage& stage);
// The same for a step's next word.
std::unique_ptr<Target> TakeTarget(Words& words, Stage& stage);

}  // namespace kivo
