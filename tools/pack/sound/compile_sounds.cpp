/*
 * Turns the entries of the sounds.yaml files into WAV files and returns their declarations.
 * ReadSound and ReadLayer first collect all entries, one after another, as Sound records made of
 * layers. Then the records are rendered in parallel, and the list must not change while that runs.
 * The text from Recipe is the cache key for the result of Render, so whatever alters that result
 * has to show up in it.
 */
#include "pack/sound/compile_sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "pack/common/files.h"
#include "pack/common/parallel.h"
#include "pack/common/text.h"
#include "pack/common/yaml.h"
#include "pack/sound/synthesis.h"

namespace kivo {
namespace {

// Raise it when the same source would sound different.
constexpr int kVersion = 2;
// In quarter notes a minute, as the `Q:1/4=` line of the score header takes it.
constexpr int kDefaultTempo = 200;
// In decibels; the synthesiser's output is never quite zero.
constexpr double kSilence = -85;

// MIDI program numbers, counted from 0. Content may also give a number directly, which skips this
// table.
const std::map<std::string, int> kInstruments = {
    {"piano", 0},        {"celesta", 8},     {"glockenspiel", 9}, {"music_box", 10},
    {"vibraphone", 11},  {"marimba", 12},    {"xylophone", 13},   {"bells", 14},
    {"organ", 19},       {"guitar", 24},     {"violin", 40},      {"pizzicato", 45},
    {"harp", 46},        {"timpani", 47},    {"strings", 48},     {"choir", 52},
    {"trumpet", 56},     {"clarinet", 71},   {"flute", 73},       {"recorder", 74},
    {"pan_flute", 75},   {"whistle", 78},    {"ocarina", 79},     {"kalimba", 108},
    {"steel_drum", 114}, {"woodblock", 115}, {"bird", 123}};

// One score or recipe of a sound.
struct Layer {
  // Chooses how `source` is played: as an ABC score or as a sox recipe.
  bool isScore = false;
  std::string source;
  // Where the first line of `source` lies in the content, so that a line of it can be traced back.
  SourceLocation start;
  // In seconds from the start of the sound.
  double at = 0;
  // In decibels above the common loudness, not above the level of the source.
  double gain = 0;
};

struct Sound {
  DeclaredSound declared;
  std::vector<Layer> layers;
  double gain = 0;
  bool loops = false;
};

double NumberOr(const Yaml& map, std::string_view key, double fallback) {
  const Yaml* value = map.Find(key);
  return value ? value->Number() : fallback;
}

int Instrument(const Yaml& name) {
  if (name.IsNumber()) return name.Int();
  const auto found = kInstruments.find(name.Text());
  if (found == kInstruments.end()) name.Fail("there is no instrument '" + name.Text() + "'");
  return found->second;
}

Layer ReadLayer(const SourceTree& sources, const SourceFile& file, const Yaml& yaml) {
  const Yaml* notes = yaml.Find("abc");
  const Yaml* score = yaml.Find("score");
  const Yaml* recipe = yaml.Find("sox");
  // `!!` turns each pointer into 0 or 1, so the sum counts the sources that are given.
  if (!!notes + !!score + !!recipe != 1) yaml.Fail("expected one of `abc`, `score` and `sox`");
  if (recipe) return {.source = recipe->Text(), .start = recipe->Where()};
  if (score) {
    const SourceFile* abc = sources.Find(JoinPath(file.Folder(), score->Text()));
    if (!abc) score->Fail("there is no file '" + score->Text() + "' in this folder");
    return {.isScore = true, .source = ReadBytes(abc->file), .start = {abc->Where().file, 1}};
  }
  const std::string head =
      fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI program {}\n",
                  NumberOr(yaml, "tempo", kDefaultTempo), Instrument(yaml.At("on")));
  SourceLocation start = notes->Where();
  start.line -= std::ranges::count(head, '\n');
  return {.isScore = true, .source = head + notes->Text() + "\n", .start = start};
}

Sound ReadSound(const SourceTree& sources, const SourceFile& file, const Yaml::Entry& entry) {
  const Yaml& yaml = entry.value;
  const std::string name = JoinPath(file.Folder(), entry.key);
  Sound sound{.declared = {.name = name, .path = name, .where = entry.where},
              .gain = NumberOr(yaml, "gain", 0)};
  if (const Yaml* id = yaml.Find("id")) sound.declared.id = id->Int();
  if (const Yaml* path = yaml.Find("path")) sound.declared.path = path->Text();
  if (const Yaml* loop = yaml.Find("loop")) sound.loops = loop->Bool();

  const Yaml* mix = yaml.Find("mix");
  // Without `mix` the entry is its own only layer. Its `gain` then counts once, for the whole
  // sound, and the layer's gain stays 0.
  if (!mix) {
    yaml.ExpectKeys({"id", "path", "loop", "gain", "abc", "on", "tempo", "score", "sox"});
    sound.layers.push_back(ReadLayer(sources, file, yaml));
    return sound;
  }
  yaml.ExpectKeys({"id", "path", "loop", "gain", "mix"});
  if (mix->Items().empty()) mix->Fail("a mix needs layers");
  for (const Yaml& item : mix->Items()) {
    item.ExpectKeys({"at", "gain", "abc", "on", "tempo", "score", "sox"});
    Layer& layer = sound.layers.emplace_back(ReadLayer(sources, file, item));
    layer.at = NumberOr(item, "at", 0);
    layer.gain = NumberOr(item, "gain", 0);
    // SampleCount answers an unsigned count, so a negative start would become a huge one.
    if (layer.at < 0) item.Fail("a layer cannot start before its sound");
  }
  return sound;
}

// All that the sound depends on.
std::string Recipe(const Sound& sound) {
  // Name, path and source position are left out, so two sounds with the same content get the same
  // recipe.
  std::string recipe = fmt::format("sound {} {} {}\n", kVersion, sound.gain, sound.loops);
  for (const Layer& layer : sound.layers) {
    recipe += fmt::format("{} {} {} {}\n", layer.isScore, layer.at, layer.gain, layer.source);
  }
  return recipe;
}

Samples Render(const Sound& sound) {
  Samples mixed;
  size_t musicLength = 0;
  for (const Layer& layer : sound.layers) {
    Performance part = layer.isScore ? PlayScore(layer.source, layer.start)
                                     : Performance{RunRecipe(layer.source, layer.start)};
    // An empty or all-zero part has a loudness of minus infinity, so it is caught here as well.
    if (Loudness(part.sound) < kSilence) throw ContentError(sound.declared.where, "this is silent");
    // Layers are levelled before they are mixed, so their gains compare with one another however
    // loud the sources are.
    Normalise(part.sound, layer.gain);
    Mix(mixed, part.sound, SampleCount(layer.at));
    // The longest score sets the length of the loop, whatever its `at`; what sounds beyond that is
    // folded back onto the start by WrapAround.
    musicLength = std::max(musicLength, part.length);
  }
  // A loop is not trimmed, because that would shift its beat. With a score it repeats at the
  // music's length; with recipes alone there is no such length, so the ends are blended.
  if (!sound.loops) {
    Trim(mixed);
  } else if (musicLength > 0) {
    WrapAround(mixed, musicLength);
  } else {
    CrossFadeEnds(mixed);
  }
  // Mixing and the treatment of the ends change the level, so the whole is levelled once more.
  Normalise(mixed, sound.gain);
  return mixed;
}

}  // namespace

std::vector<DeclaredSound> CompileSounds(PackContext& context) {
  std::vector<Sound> sounds;
  for (const SourceFile* file : context.sources.WithSuffix("sounds.yaml")) {
    // The suffix alone would also match a name that merely ends in `sounds.yaml`.
    if (file->file.filename() != "sounds.yaml") continue;
    context.diagnostics.Guard(file->Where(), [&] {
      const Yaml yaml = Yaml::Load(file->file);
      for (const Yaml::Entry& entry : yaml.Entries()) {
        // With a Guard of its own, a bad entry does not take the rest of its file with it.
        context.diagnostics.Guard(
            entry.where, [&] { sounds.push_back(ReadSound(context.sources, *file, entry)); });
      }
    });
  }

  ParallelFor(sounds.size(), [&](size_t index) {
    const Sound& sound = sounds[index];
    context.diagnostics.Guard(sound.declared.where, [&] {
      const auto make = [&](const auto& file) { WriteBytes(file, WavBytes(Render(sound))); };
      context.output.Copy(sound.declared.path + ".wav",
                          context.cache.Get(Recipe(sound), ".wav", make));
    });
  });

  std::vector<DeclaredSound> declared;
  // A sound that failed to render is still declared here, unlike an entry that could not be read.
  for (const Sound& sound : sounds) declared.push_back(sound.declared);
  return declared;
}

}  // namespace kivo
