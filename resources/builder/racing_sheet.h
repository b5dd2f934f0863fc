// Review pictures of the racing game and the keypad mode, drawn as the game draws them.
#pragma once
#include "contact_sheet.h"

// A race course on black with the runner and a rival at their ground lines, and
// below it every running and rival frame standing on one line, for comparing frames.
QImage RacingSheet(const DecodedResources& resources);
// The play field in keypad mode: the keypad picture over the keyboard area with the
// status patches drawn back, and the key marker on every keypad key's area.
QImage KeypadSheet(const DecodedResources& resources, const QImage& keypadPicture);
