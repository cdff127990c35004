#include "line_pattern.h"

namespace plt::hpgl {

const LinePattern::Gaps& LinePattern::GapsOf(int type) {
  static const Gaps kGaps[] = {{2, {0, 100}},                         // 1: dots
                               {2, {50, 50}},                         // 2
                               {2, {70, 30}},                         // 3
                               {4, {80, 10, 0, 10}},                  // 4: dash dot
                               {4, {70, 10, 10, 10}},                 // 5: long and short dash
                               {6, {50, 10, 10, 10, 10, 10}},         // 6: long and two short dashes
                               {6, {70, 10, 0, 10, 0, 10}},           // 7: dash and two dots
                               {8, {50, 10, 0, 10, 10, 10, 0, 10}}};  // 8: dash, dot, short dash, dot
  return kGaps[type - 1];
}

}  // namespace plt::hpgl
