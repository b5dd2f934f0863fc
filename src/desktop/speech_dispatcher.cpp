// Speech through speech-dispatcher's client library, opened at run time.
#include "desktop/speech_dispatcher.h"

#include <dlfcn.h>

// The four calls of libspeechd's C interface the game makes, declared here so
// that building needs no development package. Their values are libspeechd's.
struct SpeechDispatcherLibrary {
    static constexpr int ModeSingle = 0;  // SPD_MODE_SINGLE
    static constexpr int PriorityText = 3;  // SPD_TEXT
    void* (*open)(const char* client, const char* connection, const char* user, int mode) = nullptr;
    int (*say)(void* connection, int priority, const char* text) = nullptr;
    int (*cancel)(void* connection) = nullptr;
    void (*close)(void* connection) = nullptr;
    void* handle = nullptr;  // stays open with a connection
};

namespace {
template <class F>
void lookUp(void* handle, F& function, const char* name)
{
    function = reinterpret_cast<F>(dlsym(handle, name));
}

const SpeechDispatcherLibrary* openLibrary(const char* fileName)
{
    void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto* library = new SpeechDispatcherLibrary;
    library->handle = handle;
    lookUp(handle, library->open, "spd_open");
    lookUp(handle, library->say, "spd_say");
    lookUp(handle, library->cancel, "spd_cancel");
    lookUp(handle, library->close, "spd_close");
    if (library->open && library->say && library->cancel && library->close)
        return library;
    delete library;
    dlclose(handle);
    return nullptr;
}
}  // namespace

SpeechDispatcher::~SpeechDispatcher()
{
    if (m_connection)
        m_library->close(m_connection);
    delete m_library;
}

bool SpeechDispatcher::libraryOpens(const char* fileName)
{
    const SpeechDispatcherLibrary* library = openLibrary(fileName);
    if (!library)
        return false;
    dlclose(library->handle);
    delete library;
    return true;
}

bool SpeechDispatcher::connect()
{
    if (m_tried)
        return m_connection != nullptr;
    m_tried = true;
    m_library = openLibrary(m_fileName);
    if (m_library)
        m_connection = m_library->open("pimwick", "main", nullptr, SpeechDispatcherLibrary::ModeSingle);
    return m_connection != nullptr;
}

void SpeechDispatcher::say(const std::string& utf8)
{
    if (utf8.empty() || !connect())
        return;
    // The key on the screen now, not a queue of keys gone by.
    m_library->cancel(m_connection);
    m_library->say(m_connection, SpeechDispatcherLibrary::PriorityText, utf8.c_str());
}
