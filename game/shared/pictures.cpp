// Loading, drawing and freeing the pictures of the data folder.
#include "pictures.h"

#include "KGraphic.h"
#include "KMiscTools.h"

// Gives callers pictures they own: each is a new object whatever the load yields, drawn whole at
// its own size, and deleted through the address of the caller's pointer.
KGraphic *loadDataPicture(const char *name) {
  KGraphic *picture = new KGraphic;
  picture->loadPicture(KMiscTools::makeFilePath(name), true, false, 31, 31);
  return picture;
}

void freeDataPicture(KGraphic **picture) {
  // Deleting null does nothing, so a picture never loaded may be passed.
  delete *picture;
  *picture = nullptr;
}

void drawWhole(KGraphic *picture, int32_t x, int32_t y, bool keyed) {
  if (!picture) return;
  if (keyed)
    picture->blitAlphaRect(0, 0, picture->_imageWidth, picture->_imageHeight, x, y);
  else
    picture->blitRect(0, 0, picture->_imageWidth, picture->_imageHeight, x, y);
}
