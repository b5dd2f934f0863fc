// The note that explains the hand drawings, as the game sees it.
#pragma once

class HandNotePort {
public:
    virtual ~HandNotePort() = default;
    virtual void show() = 0;  // returns when the learner has closed it
};
