// site: the game's web address, written to pebbrin.ini and shown in the
// welcome dialog. Empty while the game has no public page: then the dialog
// shows no address and the configuration holds an empty value.
#pragma once

static const char kSiteAddress[] = "";
