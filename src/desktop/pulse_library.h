// The sound server's client library, opened at run time with the synthesizer
// (which depends on it already), so that a start without sound maps neither.
#pragma once
#include <pulse/pulseaudio.h>

#include <memory>

// The functions the audio output calls, by their library names.
#define PIMWICK_PULSE_FUNCTIONS(F)                                                                          \
    F(pa_threaded_mainloop_new) F(pa_threaded_mainloop_free) F(pa_threaded_mainloop_start)                  \
    F(pa_threaded_mainloop_stop) F(pa_threaded_mainloop_lock) F(pa_threaded_mainloop_unlock)                \
    F(pa_threaded_mainloop_wait) F(pa_threaded_mainloop_signal) F(pa_threaded_mainloop_get_api)             \
    F(pa_context_new) F(pa_context_connect) F(pa_context_disconnect) F(pa_context_unref)                    \
    F(pa_context_get_state) F(pa_context_set_state_callback)                                                \
    F(pa_proplist_new) F(pa_proplist_sets) F(pa_proplist_free)                                              \
    F(pa_stream_new_with_proplist) F(pa_stream_unref) F(pa_stream_connect_playback) F(pa_stream_disconnect)              \
    F(pa_stream_get_state) F(pa_stream_set_state_callback) F(pa_stream_set_write_callback)                 \
    F(pa_stream_write) F(pa_stream_get_latency)        \
    F(pa_stream_update_timing_info) F(pa_operation_get_state) F(pa_operation_unref)

struct PulseLibrary {
#define PIMWICK_PULSE_POINTER(name) decltype(&::name) name = nullptr;
    PIMWICK_PULSE_FUNCTIONS(PIMWICK_PULSE_POINTER)
#undef PIMWICK_PULSE_POINTER

    // Null when the library does not load or lacks one of the functions.
    static std::shared_ptr<const PulseLibrary> open();
};
