// The menu, options, level selection, ending and controls screens.
#include "steps.h"

#include "screens/screen_parts.h"

// Runs the picture makers in turn, lending three of them one shared menu backdrop, and stops at
// the first that fails, leaving the later pictures unmade.
bool makeScreenPictures(COutput &out, const CFonts &fonts) {
  cairo_surface_t *backdrop = newMenuBackdrop(fonts);
  bool written = makeMenuAnimation(out, fonts) && makeMenuPictures(out, fonts, backdrop) &&
                 makeOptionsPictures(out, fonts, backdrop) &&
                 makeControlsPictures(out, fonts, backdrop);
  // Freed before the result is tested, so a failed maker does not leak it; no later maker takes
  // it.
  cairo_surface_destroy(backdrop);
  return written && makeLevelSelectPictures(out, fonts) && makePlayerLevelsPictures(out, fonts) &&
         makeLevelDigits(out, fonts) && makeWatchPictures(out, fonts) &&
         makeEndingPicture(out, fonts);
}
