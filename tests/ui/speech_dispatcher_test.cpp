// Speech through speech-dispatcher is optional: without its client library the
// game says nothing and plays on; where the library is installed, it opens.
#include "desktop/speech_dispatcher.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

TEST(SpeechDispatcher, WithoutItsLibrarySpeakingSaysNothingAndDoesNotFail)
{
    // A library that is not there; one that is there without speech-dispatcher's calls.
    for (const char* library : {"/nonexistent/libspeechd.so.2", "libm.so.6"}) {
        EXPECT_FALSE(SpeechDispatcher::libraryOpens(library)) << library;
        SpeechDispatcher speech(library);
        speech.say("f");
        speech.say("j, right index finger");  // the second text does not try again, nor fail
        EXPECT_FALSE(speech.connected()) << library;
    }
}

TEST(SpeechDispatcher, ItsClientLibraryOpensWithTheCallsTheGameMakesWhereInstalled)
{
    void* handle = dlopen(SpeechDispatcher::ClientLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        GTEST_SKIP() << SpeechDispatcher::ClientLibrary << " is not installed";
    dlclose(handle);
    EXPECT_TRUE(SpeechDispatcher::libraryOpens(SpeechDispatcher::ClientLibrary));
}
