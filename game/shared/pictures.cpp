#include "pictures.h"

#include "KGraphic.h"
#include "KMiscTools.h"

KGraphic *loadDataPicture(const char *name) {
  KGraphic *picture = new KGraphic;
  picture->loadPicture(KMiscTools::makeFilePath(name), true, false, 31, 31);
  return picture;
}

void freeDataPicture(KGraphic **picture) {
  delete *picture;
  *picture = nullptr;
}
