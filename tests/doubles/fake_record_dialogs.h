// Scripted user dialogs and Class History: each step plays one thing the
// learner does on the session; a dialog whose steps run out is closed with its
// close box, as a learner giving up would.
#pragma once
#include "history/class_history_dialog_port.h"
#include "users/passwords.h"
#include "users/user_dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class FakeUserDialogs : public UserDialogs {
public:
    using SelectStep = std::function<bool(SelectUserSession&)>;  // true: the dialog closed
    using NewStep = std::function<bool(NewUserSession&)>;
    using DeleteStep = std::function<bool(DeleteUserSession&)>;

    void selectUser(SelectUserSession& s, bool atStartUp) override
    {
        selectOpenings.push_back({atStartUp, s.nameBox().names(), s.initialName()});
        while (!selectSteps.empty()) {
            SelectStep step = std::move(selectSteps.front());
            selectSteps.pop_front();
            if (step(s))
                return;
        }
        s.cancel();
    }
    bool newUser(NewUserSession& s) override
    {
        ++newUserOpenings;
        while (!newSteps.empty()) {
            NewStep step = std::move(newSteps.front());
            newSteps.pop_front();
            if (step(s))
                return true;
        }
        return false;
    }
    void deleteUser(DeleteUserSession& s) override
    {
        deleteOpenings.push_back(s.nameBox().names());
        while (!deleteSteps.empty()) {
            DeleteStep step = std::move(deleteSteps.front());
            deleteSteps.pop_front();
            if (step(s))
                return;
        }
    }

    struct SelectOpening {
        bool atStartUp;
        std::vector<std::string> names;
        std::string initialName;
    };
    std::vector<SelectOpening> selectOpenings;
    int newUserOpenings = 0;
    std::vector<std::vector<std::string>> deleteOpenings;
    std::deque<SelectStep> selectSteps;
    std::deque<NewStep> newSteps;
    std::deque<DeleteStep> deleteSteps;
    std::vector<SelectUserSession::Answer> selectAnswers;  // what OK and "Add New User" answered
    std::vector<NewUserChecks::Done> doneStates;           // what each check did to Done
    std::vector<NameBox::Edit> edits;                      // what each name-box edit did

    // Steps of "Select User".
    SelectStep ok(std::string name, std::string password)
    {
        return [this, name, password](SelectUserSession& s) {
            auto answer = s.ok(name, TypedPassword(password));
            selectAnswers.push_back(answer);
            return answer == SelectUserSession::Answer::Close;
        };
    }
    SelectStep cancel()
    {
        return [](SelectUserSession& s) { s.cancel(); return true; };
    }
    SelectStep addNewUser()
    {
        return [this](SelectUserSession& s) {
            auto answer = s.addNewUser();
            selectAnswers.push_back(answer);
            return answer == SelectUserSession::Answer::Close;
        };
    }
    // Types text one character at a time into the name box of "Select User".
    SelectStep typeName(std::string text)
    {
        return [this, text](SelectUserSession& s) {
            for (size_t n = 1; n <= text.size(); ++n)
                edits.push_back(s.nameEdited(text.substr(0, n), true));
            return false;
        };
    }
    // Steps of "Become a new user": leave the name box, type a file name, press Done.
    NewStep leaveName(std::string name)
    {
        return [this, name](NewUserSession& s) { doneStates.push_back(s.nameLeft(name)); return false; };
    }
    NewStep typeFileName(std::string stem)
    {
        return [this, stem](NewUserSession& s) {
            for (size_t n = 1; n <= stem.size(); ++n)
                doneStates.push_back(s.fileNameChanged(stem.substr(0, n)));
            return false;
        };
    }
    NewStep done(std::string name, std::string password, std::string stem)
    {
        return [name, password, stem](NewUserSession& s) { return s.done(name, TypedPassword(password), stem); };
    }
    // The whole form filled in order, then Done.
    void fillNewUser(const std::string& name, const std::string& password, const std::string& stem)
    {
        newSteps.push_back(leaveName(name));
        newSteps.push_back(typeFileName(stem));
        newSteps.push_back(done(name, password, stem));
    }
    // Steps of "Delete a user".
    DeleteStep deleteIt(std::string name, std::string password, bool alsoFile)
    {
        return [this, name, password, alsoFile](DeleteUserSession& s) {
            auto answer = s.deleteIt(name, TypedPassword(password), alsoFile);
            deleteAnswers.push_back(answer);
            return answer == DeleteUserSession::Answer::Close;
        };
    }
    DeleteStep typeDeleteName(std::string text)
    {
        return [this, text](DeleteUserSession& s) {
            for (size_t n = 1; n <= text.size(); ++n)
                edits.push_back(s.nameEdited(text.substr(0, n), true));
            return false;
        };
    }
    std::vector<DeleteUserSession::Answer> deleteAnswers;
};

class FakeHistoryDialogs : public HistoryDialogs {
public:
    void classHistory(ClassHistorySession& s, const ClassHistoryLook& look) override
    {
        openings.push_back({s.userName(), s.lines(), look.glyphs != nullptr});
        for (auto& step : steps)
            step(s);
        steps.clear();
        linesAtClose = s.lines();
    }
    struct Opening {
        std::string userName;
        std::vector<std::string> lines;
        bool glyphs;
    };
    std::vector<Opening> openings;
    std::vector<std::function<void(ClassHistorySession&)>> steps;
    std::vector<std::string> linesAtClose;
};
