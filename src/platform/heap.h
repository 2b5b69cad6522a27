#pragma once

namespace kivo {

// Without a graphics card, textures live on the heap, and most of the time that a location takes
// to load goes into fresh memory, a page fault at a time.

// Has the heap use huge pages where the system offers them. Call it once, early.
void PreferHugePages();

// Gives the heap's free memory back: the gaps that one place's textures leave never fit the next's.
void ReturnFreeMemory();

}  // namespace kivo
