// How the About box closes.
#pragma once

// The title screen at start-up closes by itself; from the Help menu the box stays until clicked.
enum class AboutClosing { ByItself, WhenClicked };
