// The score bar, digits, game-over, high-score, tally and help pictures, and
// the editor's.
#include "steps.h"

#include "interface/iface_parts.h"

bool makeInterfacePictures(COutput &out, const CFonts &fonts) {
  return makeInterfaceFonts(out, fonts) && makeScoreBar(out, fonts) &&
         makeGameOverPanels(out, fonts) && makeHighScoreTable(out, fonts) &&
         makeTallyPanels(out, fonts) && makeHelpPictures(out, fonts) &&
         makeEditorPictures(out, fonts);
}
