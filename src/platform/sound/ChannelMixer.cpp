// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/ChannelMixer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// Every channel number from 0 to 7, and AnyChannel, is accepted; any other number changes nothing
// in HaltChannel, Pause and Resume, counts nothing in Playing and gives null from GetChunk.
constexpr int Channels = 8;           // SDL_mixer's number of channels when it opens
constexpr int FullVolume = MIX_MAX_VOLUME;
constexpr int AnyChannel = -1;
// These are values of Mix_Chunk::allocated, and FreeChunk chooses SDL_FreeWAV or std::free by
// them, so a chunk's allocated must always match whoever owns its abuf.
constexpr int LoadedBySdl = 1;        // Mix_Chunk::allocated: the samples as SDL's WAV reader left them
constexpr int ConvertedHere = 2;      // ... or converted into a buffer of ours

// Each channel holds one sound. `samples` walks through chunk->abuf while `playing` counts down
// the bytes left, and whenever a round ends the callback rewinds both and spends one of `looping`.
struct Channel {
    Mix_Chunk* chunk = nullptr;
    Uint8* samples = nullptr;  // the next bytes to mix
    int playing = 0;           // bytes left of this round
    int looping = 0;           // rounds still to come; -1 for ever
    bool paused = false;
};

// The output and everything its callback reads, changed only under the device's lock.
struct Output {
    MixerSdlFunctions sdl;
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec spec{};
    std::array<Channel, Channels> channels{};
    void (*music)(void*, Uint8*, int) = nullptr;
    void* musicData = nullptr;
};

// This is a function-local static, so the single output is built on first use.
Output& TheOutput()
{
    static Output output;
    return output;
}

// Holds the device's lock for its scope, so the callback never sees a channel half changed. With
// no device open nothing is locked, since no callback runs then.
class Locked {
public:
    explicit Locked(Output& output) : m_output(output)
    {
        if (m_output.device)
            m_output.sdl.SDL_LockAudioDevice(m_output.device);
    }
    ~Locked()
    {
        if (m_output.device)
            m_output.sdl.SDL_UnlockAudioDevice(m_output.device);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    Output& m_output;
};

// A channel is busy while it has bytes left or rounds to come; PlayChannel with AnyChannel takes
// the first channel that has neither.
bool IsPlaying(const Channel& channel)
{
    return channel.playing > 0 || channel.looping != 0;
}

bool ValidChannel(int channel)
{
    return channel >= 0 && channel < Channels;
}

// The audio thread's callback: the music first, then every channel playing mixed over it.
void SDLCALL MixChannels(void*, Uint8* stream, int length)
{
    // Starts from silence so that the music hook and every channel add onto it; SDL_MixAudioFormat
    // adds samples to the buffer rather than copying them.
    Output& output = TheOutput();
    std::memset(stream, output.spec.silence, static_cast<std::size_t>(length));
    if (output.music)
        output.music(output.musicData, stream, length);
    const SDL_AudioFormat format = output.spec.format;
    for (Channel& channel : output.channels) {
        if (channel.paused || channel.playing <= 0)
            continue;
        int index = 0;
        // First the rest of the current round is mixed, which may span several callbacks: with 300
        // bytes left and a 4096-byte buffer, bytes 0 to 299 are mixed and playing drops to 0.
        while (channel.playing > 0 && index < length) {
            const int mixable = std::min(channel.playing, length - index);
            output.sdl.SDL_MixAudioFormat(stream + index, channel.samples, format, static_cast<Uint32>(mixable), FullVolume);
            channel.samples += mixable;
            channel.playing -= mixable;
            index += mixable;
        }
        // A looping sound that ends within this buffer starts over in it, so the buffer is full.
        while (channel.looping != 0 && index < length) {
            // Each new round takes one from looping as it starts. Continuing the example with a
            // 1000-byte chunk and looping 2, rounds fill bytes 300 to 1299 and 1300 to 2299, then
            // looping is 0 and the rest stays silent. A round cut short by the buffer's end leaves
            // samples and playing set for the next callback.
            const int round = std::min(static_cast<int>(channel.chunk->alen), length - index);
            output.sdl.SDL_MixAudioFormat(stream + index, channel.chunk->abuf, format, static_cast<Uint32>(round), FullVolume);
            if (channel.looping > 0)
                --channel.looping;
            channel.samples = channel.chunk->abuf + round;
            channel.playing = static_cast<int>(channel.chunk->alen) - round;
            index += round;
        }
        // This is reached when the last round ended exactly at the buffer's end, so the loop above
        // had no room left. The next round is set up here without mixing and is mixed from the
        // next callback.
        if (channel.playing == 0 && channel.looping != 0) {
            if (channel.looping > 0)
                --channel.looping;
            channel.samples = channel.chunk->abuf;
            channel.playing = static_cast<int>(channel.chunk->alen);
        }
    }
}

// Leaves chunk and samples as they are, so GetChunk still returns the last chunk. Its callers hold
// the lock.
void HaltLocked(Channel& channel)
{
    channel.playing = 0;
    channel.looping = 0;
}

} // namespace

void SetMixerSdlFunctions(const MixerSdlFunctions& functions)
{
    TheOutput().sdl = functions;
}

namespace channelmixer {

int OpenAudio(int frequency, Uint16 format, int channels, int chunkSize)
{
    Output& output = TheOutput();
    // Opening again with the same format and channel count keeps the device, and frequency and
    // chunk size are then not compared. Otherwise the old device is closed first.
    if (output.device) {
        if (format == output.spec.format && channels == output.spec.channels)
            return 0;
        CloseAudio();
    }
    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = format;
    wanted.channels = static_cast<Uint8>(channels);
    // This is SDL's buffer size in sample frames; each callback's length is this number times the
    // frame size.
    wanted.samples = static_cast<Uint16>(chunkSize);
    wanted.callback = MixChannels;
    SDL_AudioSpec obtained{};
    // As SDL_mixer: the rate and the number of channels may be what the device has instead.
    const SDL_AudioDeviceID device = output.sdl.SDL_OpenAudioDevice(
        nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0)
        return -1;
    // These are stored before unpausing: the device starts paused, so the callback cannot read
    // spec or channels before they are set here.
    output.spec = obtained;
    // Clears any channel left over from an earlier device.
    output.channels = {};
    output.device = device;
    output.sdl.SDL_PauseAudioDevice(device, 0);
    return 0;
}

void CloseAudio()
{
    Output& output = TheOutput();
    if (!output.device)
        return;
    // Halted while output.device is still set, so the halt takes the device's lock.
    HaltChannel(AnyChannel);
    output.sdl.SDL_CloseAudioDevice(output.device);  // returns once no callback runs
    output.device = 0;
    output.channels = {};
}

// Returns 0 when no device is open, as Mix_QuerySpec does; any null out-pointer is skipped.
int QuerySpec(int* frequency, Uint16* format, int* channels)
{
    const Output& output = TheOutput();
    if (!output.device)
        return 0;
    if (frequency)
        *frequency = output.spec.freq;
    if (format)
        *format = output.spec.format;
    if (channels)
        *channels = output.spec.channels;
    return 1;
}

// Always returns 0, even for a channel number that changes nothing.
int HaltChannel(int channel)
{
    Output& output = TheOutput();
    const Locked lock(output);
    if (channel == AnyChannel) {
        for (Channel& each : output.channels)
            HaltLocked(each);
    } else if (ValidChannel(channel)) {
        HaltLocked(output.channels[static_cast<std::size_t>(channel)]);
    }
    return 0;
}

int PlayChannel(int channel, Mix_Chunk* chunk, int loops)
{
    Output& output = TheOutput();
    if (!chunk) {
        output.sdl.SDL_SetError("Tried to play a NULL chunk");
        return -1;
    }
    const Locked lock(output);
    // AnyChannel takes the lowest free channel; with all eight busy it fails rather than cutting a
    // sound off.
    if (channel == AnyChannel) {
        for (int free = 0; free < Channels; ++free)
            if (!IsPlaying(output.channels[static_cast<std::size_t>(free)])) {
                channel = free;
                break;
            }
        if (channel == AnyChannel) {
            output.sdl.SDL_SetError("No free channels available");
            return -1;
        }
    }
    if (!ValidChannel(channel))
        return channel;
    Channel& playing = output.channels[static_cast<std::size_t>(channel)];
    playing.chunk = chunk;
    playing.samples = chunk->abuf;
    playing.playing = static_cast<int>(chunk->alen);
    // loops counts the rounds after the first: 0 plays once, 2 plays three times and -1 repeats
    // until halted.
    playing.looping = loops;
    playing.paused = false;
    return channel;
}

void Pause(int channel)
{
    Output& output = TheOutput();
    const Locked lock(output);
    // Only channels with bytes left are paused. A paused channel keeps its place, and the callback
    // skips it until Resume.
    for (int each = 0; each < Channels; ++each)
        if ((channel == AnyChannel || channel == each) && output.channels[static_cast<std::size_t>(each)].playing > 0)
            output.channels[static_cast<std::size_t>(each)].paused = true;
}

void Resume(int channel)
{
    Output& output = TheOutput();
    const Locked lock(output);
    for (int each = 0; each < Channels; ++each)
        if ((channel == AnyChannel || channel == each) && output.channels[static_cast<std::size_t>(each)].playing > 0)
            output.channels[static_cast<std::size_t>(each)].paused = false;
}

// Counts busy channels: for AnyChannel all of them, for a single channel 0 or 1.
int Playing(int channel)
{
    const Output& output = TheOutput();
    int playing = 0;
    for (int each = 0; each < Channels; ++each)
        if ((channel == AnyChannel || channel == each) && IsPlaying(output.channels[static_cast<std::size_t>(each)]))
            ++playing;
    return playing;
}

Mix_Chunk* GetChunk(int channel)
{
    return ValidChannel(channel) ? TheOutput().channels[static_cast<std::size_t>(channel)].chunk : nullptr;
}

// Halts every channel playing this chunk under the lock, so the callback cannot read the samples
// after they are freed below.
void FreeChunk(Mix_Chunk* chunk)
{
    if (!chunk)
        return;
    Output& output = TheOutput();
    {
        const Locked lock(output);
        for (Channel& channel : output.channels)
            if (channel.chunk == chunk)
                HaltLocked(channel);
    }
    if (chunk->allocated == LoadedBySdl)
        output.sdl.SDL_FreeWAV(chunk->abuf);
    else
        std::free(chunk->abuf);
    delete chunk;
}

Mix_Chunk* LoadWAV_RW(SDL_RWops* source, int freeSource)
{
    Output& output = TheOutput();
    if (!source) {
        output.sdl.SDL_SetError("Mix_LoadWAV_RW with NULL src");
        return nullptr;
    }
    const auto fail = [&](const char* problem) -> Mix_Chunk* {
        output.sdl.SDL_SetError("%s", problem);
        if (freeSource)
            output.sdl.SDL_RWclose(source);
        return nullptr;
    };
    // The device must be open, because its spec is the format the chunk is converted to.
    if (!output.device)
        return fail("Audio device hasn't been opened");
    // Peeks at the first four bytes, then seeks back so that SDL's WAV reader starts at the
    // beginning of the data.
    char magic[4] = {};
    if (output.sdl.SDL_RWread(source, magic, 1, sizeof magic) != sizeof magic)
        return fail("Couldn't read first 4 bytes of audio data");
    output.sdl.SDL_RWseek(source, -static_cast<Sint64>(sizeof magic), RW_SEEK_CUR);
    if (std::memcmp(magic, "WAVE", 4) != 0 && std::memcmp(magic, "RIFF", 4) != 0)
        return fail("Unrecognized audio format");

    SDL_AudioSpec read{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    // From here on the source belongs to SDL_LoadWAV_RW, which closes it when freeSource asks.
    // Later failures therefore do not go through fail, which would close it again.
    if (!output.sdl.SDL_LoadWAV_RW(source, freeSource, &read, &samples, &bytes))
        return nullptr;  // SDL has closed the source when asked to and said why
    // The fields are in order allocated, abuf, alen and volume. A chunk already in the output's
    // format keeps SDL's buffer as it is.
    auto* chunk = new Mix_Chunk{LoadedBySdl, samples, bytes, FullVolume};
    const SDL_AudioSpec& out = output.spec;
    if (read.format == out.format && read.channels == out.channels && read.freq == out.freq)
        return chunk;
    // Converted to the output's format once, as SDL_mixer does when it loads a WAV file.
    SDL_AudioCVT conversion{};
    // A negative result means SDL cannot convert between the two formats; the chunk still holds
    // SDL's samples and is freed as such.
    if (output.sdl.SDL_BuildAudioCVT(&conversion, read.format, read.channels, read.freq, out.format, out.channels, out.freq) < 0) {
        FreeChunk(chunk);
        return nullptr;
    }
    // Bytes per sample frame, used to cut the length down to whole frames by masking: 16-bit
    // stereo gives 4, and 1003 bytes become 1000.
    const int frameBytes = (SDL_AUDIO_BITSIZE(read.format) / 8) * read.channels;
    conversion.len = static_cast<int>(bytes & ~static_cast<Uint32>(frameBytes - 1));
    // SDL converts in place and may need len * len_mult bytes to do it, so the buffer is that
    // large and zero-filled.
    conversion.buf = static_cast<Uint8*>(std::calloc(1, static_cast<std::size_t>(conversion.len) * conversion.len_mult));
    if (!conversion.buf) {
        FreeChunk(chunk);
        return nullptr;
    }
    std::memcpy(conversion.buf, samples, static_cast<std::size_t>(conversion.len));
    output.sdl.SDL_FreeWAV(samples);
    // allocated is switched before the conversion, so a failure below frees this buffer with
    // std::free; SDL's own buffer has already been released.
    chunk->abuf = conversion.buf;
    chunk->allocated = ConvertedHere;
    if (output.sdl.SDL_ConvertAudio(&conversion) < 0) {
        FreeChunk(chunk);
        return nullptr;
    }
    // len_cvt is the converted length, which differs from len when the rate, sample size or
    // channel count changes.
    chunk->alen = static_cast<Uint32>(conversion.len_cvt);
    return chunk;
}

// Set under the lock so the callback sees the function and its argument change together; a null
// function leaves only the channels mixed.
void HookMusic(void (*mix)(void*, Uint8*, int), void* argument)
{
    Output& output = TheOutput();
    const Locked lock(output);
    output.music = mix;
    output.musicData = argument;
}

void* GetMusicHookData()
{
    return TheOutput().musicData;
}

} // namespace channelmixer
