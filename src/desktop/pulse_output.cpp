// The synthesizer's sound through a PulseAudio stream of the game's own.
#include "desktop/pulse_output.h"

#include "desktop/pulse_library.h"
#include "desktop/pulse_stream_name.h"

#include <algorithm>

namespace {
constexpr int FrameBytes = 2 * int(sizeof(float));

// Locks the stream's thread for the scope.
class Locked {
public:
    Locked(const PulseLibrary& pa, pa_threaded_mainloop* loop) : m_pa(pa), m_loop(loop) { m_pa.pa_threaded_mainloop_lock(m_loop); }
    ~Locked() { m_pa.pa_threaded_mainloop_unlock(m_loop); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    const PulseLibrary& m_pa;
    pa_threaded_mainloop* m_loop;
};
}  // namespace

PulseOutput::PulseOutput(std::shared_ptr<const PulseLibrary> library, int sampleRate, Render render, void* data)
    : m_pa(std::move(library)), m_rate(sampleRate), m_render(render), m_data(data),
      // What the server may still hold ahead of the play position: the stream's
      // buffer and the sink's, which together stay within AheadMs.
      m_written(sampleRate * (AheadMs + 100) / 1000)
{
}

std::unique_ptr<PulseOutput> PulseOutput::open(std::shared_ptr<const PulseLibrary> library, int sampleRate,
                                               Render render, void* data)
{
    if (!library)
        return nullptr;
    std::unique_ptr<PulseOutput> out(new PulseOutput(std::move(library), sampleRate, render, data));
    if (!out->connect())
        return nullptr;
    return out;
}

bool PulseOutput::connect()
{
    const PulseLibrary& pa = *m_pa;
    m_loop = pa.pa_threaded_mainloop_new();
    if (!m_loop)
        return false;
    m_context = pa.pa_context_new(pa.pa_threaded_mainloop_get_api(m_loop), SoundStreamApplication);
    if (!m_context)
        return false;
    pa.pa_context_set_state_callback(m_context, [](pa_context*, void* self) { onStateChange(self); }, this);
    if (pa.pa_context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        return false;
    Locked held(pa, m_loop);
    if (pa.pa_threaded_mainloop_start(m_loop) < 0)
        return false;
    return waitUntilReady();
}

// Called with the loop locked: the context, then the stream.
bool PulseOutput::waitUntilReady()
{
    const PulseLibrary& pa = *m_pa;
    for (pa_context_state_t s; (s = pa.pa_context_get_state(m_context)) != PA_CONTEXT_READY;) {
        if (!PA_CONTEXT_IS_GOOD(s))
            return false;
        pa.pa_threaded_mainloop_wait(m_loop);
    }
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, uint32_t(m_rate), 2};
    // The mixer lists the stream under the game's name (the context's) and groups it by its role.
    pa_proplist* properties = pa.pa_proplist_new();
    pa.pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, SoundStreamRole);
    m_stream = pa.pa_stream_new_with_proplist(m_context, SoundStreamMedia, &format, nullptr, properties);
    pa.pa_proplist_free(properties);
    if (!m_stream)
        return false;
    pa.pa_stream_set_state_callback(m_stream, [](pa_stream*, void* self) { onStateChange(self); }, this);
    pa.pa_stream_set_write_callback(m_stream, onWritable, this);
    // The whole latency is AheadMs, which the server shares out: the sink
    // gets (AheadMs - 2 x minreq) / 2, here MarginMs, so that a sink that
    // cannot take back what it has read (a pipe, some Bluetooth devices) still
    // plays a rewrite from its start; the stream asks for data every minreq,
    // about ten times a second.
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(m_rate * AheadMs / 1000 * FrameBytes);
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(m_rate * (AheadMs / 2 - MarginMs) / 1000 * FrameBytes);
    attr.fragsize = uint32_t(-1);
    auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa.pa_stream_connect_playback(m_stream, nullptr, &attr, flags, nullptr, nullptr) < 0)
        return false;
    for (pa_stream_state_t s; (s = pa.pa_stream_get_state(m_stream)) != PA_STREAM_READY;) {
        if (!PA_STREAM_IS_GOOD(s))
            return false;
        pa.pa_threaded_mainloop_wait(m_loop);
    }
    // The first note comes right after the output opens: where playing stands
    // must be known by then, or it would wait behind the first fill.
    pa_operation* timing = pa.pa_stream_update_timing_info(m_stream, [](pa_stream*, int, void* self) { onStateChange(self); }, this);
    if (!timing)
        return false;
    while (pa.pa_operation_get_state(timing) == PA_OPERATION_RUNNING)
        pa.pa_threaded_mainloop_wait(m_loop);
    pa.pa_operation_unref(timing);
    return true;
}

PulseOutput::~PulseOutput()
{
    const PulseLibrary& pa = *m_pa;
    if (!m_loop)
        return;
    pa.pa_threaded_mainloop_stop(m_loop);
    if (m_stream) {
        pa.pa_stream_disconnect(m_stream);
        pa.pa_stream_unref(m_stream);
    }
    if (m_context) {
        pa.pa_context_disconnect(m_context);
        pa.pa_context_unref(m_context);
    }
    pa.pa_threaded_mainloop_free(m_loop);
}

// Wakes the thread waiting in open().
void PulseOutput::onStateChange(void* self)
{
    auto* out = static_cast<PulseOutput*>(self);
    out->m_pa->pa_threaded_mainloop_signal(out->m_loop, 0);
}

// The stream's thread, with the loop locked.
void PulseOutput::renderInto(std::vector<float>& interleaved, int frames)
{
    if (int(m_left.size()) < frames) {
        m_left.resize(size_t(frames));
        m_right.resize(size_t(frames));
    }
    std::fill_n(m_left.begin(), frames, 0.0f);
    std::fill_n(m_right.begin(), frames, 0.0f);
    float* planes[] = {m_left.data(), m_right.data()};
    m_render(m_data, frames, 0, nullptr, 2, planes);
    interleaved.resize(size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        interleaved[size_t(i) * 2] = m_left[size_t(i)];
        interleaved[size_t(i) * 2 + 1] = m_right[size_t(i)];
    }
}

void PulseOutput::onWritable(pa_stream* stream, size_t bytes, void* self)
{
    auto* out = static_cast<PulseOutput*>(self);
    const int frames = int(bytes / FrameBytes);
    if (frames <= 0)
        return;
    out->renderInto(out->m_interleaved, frames);
    out->m_written.wrote(out->m_interleaved.data(), frames);
    out->m_pa->pa_stream_write(stream, out->m_interleaved.data(), size_t(frames) * FrameBytes, nullptr, 0, PA_SEEK_RELATIVE);
}

void PulseOutput::hearNow()
{
    const PulseLibrary& pa = *m_pa;
    Locked held(pa, m_loop);
    pa_usec_t queuedUs = 0;
    int negative = 0;
    // No timing yet, or nothing queued (an underrun): the next write carries it.
    if (pa.pa_stream_get_latency(m_stream, &queuedUs, &negative) < 0 || negative)
        return;
    const int span = m_written.rewriteSpan(int64_t(queuedUs) * m_rate / 1000000, marginFrames());
    if (span <= 0)
        return;
    std::vector<float> fresh;
    renderInto(fresh, span);
    m_written.rewrite(fresh.data(), span);
    pa.pa_stream_write(m_stream, fresh.data(), size_t(span) * FrameBytes, nullptr, -int64_t(span) * FrameBytes,
                       PA_SEEK_RELATIVE);
}
