/*
 * Answers conditions on what the game has put out: sounds, pixels, files in its data folder, and
 * whether it has quit. A condition reads its own words from left to right, looks at the stage and
 * returns a Finding whose text tells what was seen, so that a failed check explains itself. Words
 * that do not fit throw ScriptError instead.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "drive/vocabulary.h"
#include "engine/core/screen.h"
#include "engine/resources/resources.h"

namespace kivo {
namespace {

constexpr float kColorGive = 12;

Finding Sound(Words& words, Stage& stage) {
  const std::string name = words.Take("the sound");
  const auto count = std::ranges::count_if(stage.Sounds(), [&](const std::string& path) {
    return path == name || path.ends_with("/" + name);
  });
  // Without "times" one match is enough; "times 0" holds only when no sound matched.
  const int times = static_cast<int>(words.Option("times", -1));
  return {times < 0 ? count > 0 : count == times,
          fmt::format("the sounds since the last touch are [{}]", fmt::join(stage.Sounds(), ", "))};
}

Vec3 ParseColor(const std::string& text) {
  unsigned rgb = 0;
  const char* end = text.data() + text.size();
  if (text.size() != 7 || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
    throw ScriptError(fmt::format("a colour is written like #ff8000, not \"{}\"", text));
  }
  // #ff8000 gives 255, 128, 0.
  return Vec3(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff);
}

Finding PixelColor(Words& words, Stage& stage) {
  Vec2 point = TakeTarget(words, stage)->Position();
  if (words.Accept("by")) point += words.TakePixels("the offset");
  const Vec3 wanted = ParseColor(words.Take("the colour"));
  if (!ScreenRect().Contains(point)) throw ScriptError("that pixel is off the screen");

  const Bitmap& picture = stage.Picture();
  const Vec2 at = point / Screen::Size() * Vec2(picture.width, picture.height);
  // Points count up from the bottom, rows down from the top: with a 1920 x 1080 screen and a 960 x
  // 540 picture, 200,100 becomes 100,50 and is read from row 489.
  const Pixel pixel =
      picture.At(static_cast<int>(at.x), picture.height - 1 - static_cast<int>(at.y));
  // The channel that is furthest off decides, not the sum of the three.
  const Vec3 error = glm::abs(Vec3(pixel.r, pixel.g, pixel.b) - wanted);
  return {std::max({error.x, error.y, error.z}) <= words.Option("give", kColorGive),
          fmt::format("it is #{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b)};
}

Finding SavedFile(Words& words, Stage& stage) {
  const auto bytes = ReadFile(stage.GameOptions().dataDir / words.Take("the file"));
  // Taken before a missing file is reported: an unread "has" would end a "wait until" with an
  // error about leftover words.
  const std::string part = words.Accept("has") ? words.Take("the text") : "";
  if (!bytes) return {false, "there is no such file"};
  std::string readable = *bytes;
  std::ranges::replace_if(
      readable, [](unsigned char byte) { return byte < ' ' || byte > '~'; }, '.');
  return {bytes->find(part) != bytes->npos, "it holds " + readable};
}

Finding Quit(Words&, Stage& stage) {
  return {stage.HasQuit(), stage.HasQuit() ? "the game has quit" : "the game is running"};
}

}  // namespace

void AddOutputConditions(Vocabulary& vocabulary) {
  vocabulary.conditions.insert(
      {{"sound", Sound}, {"pixel", PixelColor}, {"file", SavedFile}, {"quit", Quit}});
}

}  // namespace kivo
