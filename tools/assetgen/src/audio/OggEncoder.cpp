/*
 * Encodes a mono wave with libvorbis and collects the Ogg pages in a string. Samples become
 * analysis blocks, blocks become packets and packets become pages, with each stage drained before
 * more input goes in. The three header packets have to precede the audio, and a write of zero
 * samples tells the encoder that the input has ended. VorbisStream holds the library state for a
 * single encoding.
 */
#include "OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace assetgen {
namespace {

// The libvorbis state, cleared in reverse order of setup.
struct VorbisStream {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state ogg{};

    VorbisStream(int rate, int serial, float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
            // A constructor that throws gets no destructor call, so the one part set up so far is
            // cleared by hand.
            vorbis_info_clear(&info);
            throw std::runtime_error("vorbis encoder refused its settings");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&ogg, serial);
    }
    ~VorbisStream() {
        ogg_stream_clear(&ogg);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would share the library's memory, and both destructors would free it.
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
};

void append(std::string& out, const ogg_page& page) {
    // The page points into the stream's own buffers, which the next call may reuse, so its bytes
    // are copied at once.
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

}  // namespace

std::string encodeOggVorbis(const Wave& wave, int serial, float quality) {
    VorbisStream s(wave.rate, serial, quality);
    std::string out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&s.dsp, &s.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&s.ogg, &header);
    ogg_stream_packetin(&s.ogg, &commentHeader);
    ogg_stream_packetin(&s.ogg, &codeHeader);
    // Flushing, unlike pageout, does not wait for a full page. It closes the header pages here, so
    // the audio starts on a fresh page as Vorbis requires.
    ogg_page page;
    while (ogg_stream_flush(&s.ogg, &page) != 0) append(out, page);

    constexpr int kChunk = 4096;
    std::size_t done = 0;
    bool finished = false;
    while (!finished) {
        // For 10000 samples the counts are 4096, 4096, 1808 and then 0. An empty wave goes
        // straight to the 0.
        const std::size_t count = std::min<std::size_t>(kChunk, wave.samples.size() - done);
        if (count == 0) {
            vorbis_analysis_wrote(&s.dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&s.dsp, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i) buffer[0][i] = wave.samples[done + i];
            vorbis_analysis_wrote(&s.dsp, static_cast<int>(count));
            done += count;
        }
        // A chunk may complete several blocks or none, as the encoder holds samples back to
        // overlap its windows.
        while (vorbis_analysis_blockout(&s.dsp, &s.block) == 1) {
            vorbis_analysis(&s.block, nullptr);
            vorbis_bitrate_addblock(&s.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&s.dsp, &packet) != 0) {
                ogg_stream_packetin(&s.ogg, &packet);
                while (ogg_stream_pageout(&s.ogg, &page) != 0) {
                    append(out, page);
                    if (ogg_page_eos(&page)) finished = true;
                }
            }
        }
        // Ends the loop even if no page marked as the last one came out above; otherwise the
        // zero-length write would repeat.
        if (count == 0 && !finished) {
            while (ogg_stream_flush(&s.ogg, &page) != 0) append(out, page);
            finished = true;
        }
    }
    return out;
}

}  // namespace assetgen
