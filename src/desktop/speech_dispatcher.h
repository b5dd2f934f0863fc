// Speech through speech-dispatcher, for learners without a screen reader. The
// client library is opened at the first text, so a machine without it (or
// without its daemon) starts and plays as before and says nothing.
#pragma once
#include "platform/speech.h"

struct SpeechDispatcherLibrary;

class SpeechDispatcher : public Speech {
public:
    static constexpr char ClientLibrary[] = "libspeechd.so.2";
    // fileName: the client library's soname; another name serves the tests.
    explicit SpeechDispatcher(const char* fileName = ClientLibrary) : m_fileName(fileName) {}
    ~SpeechDispatcher() override;
    SpeechDispatcher(const SpeechDispatcher&) = delete;
    SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;

    void say(const std::string& utf8) override;
    // Whether a connection to the daemon is open (after the first text).
    bool connected() const { return m_connection != nullptr; }
    // Whether the library opens with the calls the game makes; no daemon is asked.
    static bool libraryOpens(const char* fileName);

private:
    bool connect();

    const char* m_fileName;
    const SpeechDispatcherLibrary* m_library = nullptr;
    void* m_connection = nullptr;
    bool m_tried = false;  // one attempt: a missing library or daemon is not asked again
};
