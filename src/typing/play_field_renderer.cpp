// Drawing of the typing-class play field: sprites, status boxes, lives and buttons.
#include "typing/play_field_renderer.h"

#include "app/game.h"

void PlayFieldRenderer::createResources() {}
void PlayFieldRenderer::drawButtons() {}
void PlayFieldRenderer::drawStopButton(bool) {}
void PlayFieldRenderer::drawPauseButton(bool) {}
void PlayFieldRenderer::fullRedraw() {}
