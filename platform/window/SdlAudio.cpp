/*
 * Plays WAV clips by summing voices into interleaved float stereo. play adds or removes voices on
 * the caller's side, while SDL's audio thread pulls samples through mix; voices_ and mixerVolume_
 * are shared between the two and guarded by mutex_. clip converts each file once to the device
 * rate and caches it, and voices share ownership of those samples. mixerChanged and follow adjust
 * the loudness of voices already playing.
 */
#include "platform/window/SdlAudio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>

#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"

namespace bl {
namespace {

extern "C" void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void SdlAudio::silenceDeviceLibrary() {
    // SDL loads ALSA itself on opening a device; loading it first (and keeping it loaded, so the
    // handler stays) lets us swap its error printer for a silent one. No ALSA: nothing to silence.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(ignoreAlsaMessage);
}

SdlAudio::SdlAudio(std::filesystem::path soundFolder, Device device) : folder_(std::move(soundFolder)) {
    if (device == Device::None) {
        whyNoDevice_ = "no device asked for";
        // No callback will run here, yet play still keeps voices; only direct calls to mix move
        // them on.
        mixing_ = true;
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNoDevice_ = SDL_GetError();
        return;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.userdata = this;
    // Runs on SDL's audio thread. A stereo float frame is 8 bytes, so 8192 bytes make 1024 frames.
    want.callback = [](void* self, Uint8* stream, int bytes) {
        static_cast<SdlAudio*>(self)->mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
    };
    SDL_AudioSpec have{};
    // SDL converts to the device's own format behind this one, so the mixer always sees float stereo.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        whyNoDevice_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // clip converts to this rate, so it has to be settled before the first clip is cached.
    rate_ = have.freq;
    mixing_ = true;
    // SDL opens devices paused; starting comes last, once the fields are set.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ != 0) {
        // Closing stops the callback before the voices and the mutex it uses are destroyed.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::warn(const std::string& text) {
    if (log_) log_->warning(text);
}

// The constructor has no log yet, so the reason for a missing device waits in whyNoDevice_ until
// this call, and is told once.
void SdlAudio::reportTo(Log& log) {
    log_ = &log;
    if (silent() && !toldSilent_) {
        toldSilent_ = true;
        log.warning("No sound device (" + whyNoDevice_ + "): playing silently.");
    }
}

// Failures are cached too, as an empty sample list, so a bad file is neither reopened nor reported
// again. The cache is not covered by mutex_, so calls must not overlap.
std::shared_ptr<const std::vector<float>> SdlAudio::clip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    const std::string file = (folder_ / (name + ".wav")).string();
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    std::shared_ptr<const std::vector<float>> out;
    if (SDL_LoadWAV(file.c_str(), &spec, &data, &bytes)) {
        SDL_AudioCVT cvt{};
        if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, rate_) >= 0) {
            // SDL converts in place and may need len_mult times the input size while working, so
            // the buffer is made that large up front.
            std::vector<Uint8> buffer(static_cast<std::size_t>(bytes) * std::max(1, cvt.len_mult));
            std::memcpy(buffer.data(), data, bytes);
            cvt.buf = buffer.data();
            cvt.len = static_cast<int>(bytes);
            if (!cvt.needed || SDL_ConvertAudio(&cvt) == 0) {
                // After a conversion len_cvt holds the real result size, which can be smaller than
                // the buffer.
                const std::size_t length = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : bytes;
                auto samples = std::make_shared<std::vector<float>>(length / sizeof(float));
                std::memcpy(samples->data(), buffer.data(), samples->size() * sizeof(float));
                out = std::move(samples);
            }
        }
        SDL_FreeWAV(data);
    }
    if (!out) {
        if (toldMissing_.insert(name).second) warn("Sound '" + name + "' cannot be played: " + file + ": " + SDL_GetError());
        out = std::make_shared<std::vector<float>>();
    }
    clips_[name] = out;
    return out;
}

void SdlAudio::play(const PlayEvent& event) {
    if (event.kind == PlayEvent::Stop) {
        std::lock_guard lock(mutex_);
        // Stop ends only the voice the source owns; voices from other event kinds play on.
        std::erase_if(voices_, [&](const Voice& v) { return v.own && v.source == event.source; });
        return;
    }
    // A silent machine keeps no voices: nothing would ever mix them to their end.
    if (!mixing_) return;
    Voice voice;
    // Loaded before the lock is taken, so reading a file never holds up the audio thread.
    voice.samples = clip(event.clip);
    voice.volume = event.volume;
    voice.loop = event.loop;
    voice.own = event.kind == PlayEvent::Play;
    voice.source = event.source;
    std::lock_guard lock(mutex_);
    voice.mixerAtStart = mixerVolume_;
    // A new Play replaces the source's earlier one, even when the new clip turned out empty.
    if (voice.own) std::erase_if(voices_, [&](const Voice& v) { return v.own && v.source == event.source; });
    if (!voice.samples->empty()) voices_.push_back(std::move(voice));
}

void SdlAudio::mixerChanged(std::string_view name, float value) {
    if (name != "volume") return;
    std::lock_guard lock(mutex_);
    mixerVolume_ = std::max(0.0f, value);
}

void SdlAudio::follow(Scene& scene) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.own || !v.loop) continue;
        GameObject* object = scene.find(v.source);
        AudioSource* source = object ? object->getComponent<AudioSource>() : nullptr;
        if (!source) continue;
        // The mixer level is folded in and recorded as the starting level, so mix scales by 1.
        // With source 0.5 and mixer 0.8 the volume is 0.4; if the mixer then drops to 0.4, mix
        // halves that to 0.2.
        v.volume = source->mute ? 0.0f : std::clamp(source->volume, 0.0f, 1.0f) * mixerVolume_;
        v.mixerAtStart = mixerVolume_;
    }
}

std::size_t SdlAudio::voices() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void SdlAudio::mix(float* out, int frames) {
    // Voices are added onto the buffer, so it must start at zero; with no voices this is the
    // silence played.
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        // The mixer's "volume" changed since the voice started: rescale by new over old. A voice
        // started while the mixer was at 0 was sent at 0 and stays so until its source says otherwise.
        const float gain = v.mixerAtStart > 0 ? v.volume * (mixerVolume_ / v.mixerAtStart) : 0.0f;
        const std::vector<float>& s = *v.samples;
        const std::size_t length = s.size() / 2;
        for (int f = 0; f < frames; ++f) {
            // at counts frames, not floats. A loop wraps inside the block and leaves no gap; a
            // finished voice leaves the rest untouched.
            if (v.at >= length) {
                if (!v.loop) break;
                v.at = 0;
            }
            out[2 * f] += s[2 * v.at] * gain;
            out[2 * f + 1] += s[2 * v.at + 1] * gain;
            ++v.at;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.at >= v.samples->size() / 2; });
    // Clamped after summing, because voices may pass full scale together: 0.8 + 0.6 becomes 1.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace bl
