#pragma once

#include "pack/svg/svg_element.h"

namespace kivo {

// Fails on path data, points or measures that the SVG renderer would drop without a word.
void CheckShape(const SvgElement& element);

}  // namespace kivo
