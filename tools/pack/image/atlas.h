#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/common/pack_context.h"
#include "pack/image/picture.h"
#include "pack/image/squeeze.h"

namespace kivo {

// Gathers pictures into textures, so that what is seen together is drawn in few calls.
class AtlasBuilder {
 public:
  struct Place {
    std::string texture;
    int x = 0;
    int y = 0;
    bool has_clear_rim = false;
    std::vector<SqueezedPiece> squeezed;  // empty when the texture holds the picture as it is
  };

  // Puts a picture, which must outlive the builder, on a page of `group`. A large one gets a
  // texture of its own.
  void Add(const std::string& group, const Picture& picture);
  // Lays the pages out and writes them.
  void Write(const PackContext& context);
  // Where a picture came to lie; after Write.
  const Place& PlaceOf(const std::string& group, const Picture& picture) const;

 private:
  struct Entry {
    const Picture* picture = nullptr;
    Place place;
  };
  struct Page {
    std::string texture;
    int width = 0;
    int height = 0;
    std::vector<Entry*> entries;
  };
  using Group = std::map<std::string, Entry>;  // by fingerprint

  static void LayOut(const std::string& name, Group& group, std::vector<Page>& pages);
  static std::filesystem::path PaintSqueezed(Entry& entry, BuildCache& cache);
  static std::filesystem::path Paint(const Page& page, BuildCache& cache);

  std::map<std::string, Group> groups_;
};

}  // namespace kivo
