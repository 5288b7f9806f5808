#ifdef __EMSCRIPTEN__

#include "platform/share/WebShareService.hpp"

#include <emscripten/emscripten.h>

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/share/DesktopShareService.hpp"

namespace madobe {

namespace {

// 1: the browser's share took the picture; 2: it was downloaded; 0: neither could be done.
// The text goes to the clipboard in both cases; `copied` says whether the page could ask.
EM_JS(int, page_share, (const char* text, const unsigned char* png, int size, const char* name, int* copied), {
    const share = Module["shareSheet"];
    if (!share) return 0;
    const bytes = HEAPU8.slice(png, png + size);
    const answer = share(UTF8ToString(text), bytes, UTF8ToString(name));
    HEAP32[copied >> 2] = answer.copied ? 1 : 0;
    return answer.mode;
});

}  // namespace

ShareReceipt WebShareService::Share(const std::string& text, const std::string& link, const std::filesystem::path& image) {
    ShareReceipt receipt;
    std::ifstream in(image, std::ios::binary);
    const std::vector<unsigned char> png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (png.empty()) {
        receipt.picture = image;
        receipt.folder = image.parent_path();
        receipt.problem = "cannot read " + image.string();
        return receipt;
    }
    // the sheet shows the picture from here, under the name the download has
    std::error_code ec;
    std::filesystem::create_directories(kDownloads, ec);
    receipt.folder = kDownloads;
    receipt.folderOpens = false;
    receipt.picture = DesktopShareService::FreeName(receipt.folder, name_);
    std::filesystem::copy_file(image, receipt.picture, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) receipt.picture = image;
    const std::string message = link.empty() ? text : text + "\n" + link;
    int copied = 0;
    const int mode = page_share(message.c_str(), png.data(), static_cast<int>(png.size()),
                                  receipt.picture.filename().c_str(), &copied);
    receipt.pictureSaved = mode != 0;
    receipt.place = mode == 1 ? PicturePlace::SharedAway : PicturePlace::Downloads;
    receipt.textCopied = copied != 0;
    if (mode == 0) receipt.problem = "the browser took neither a share nor a download";
    return receipt;
}

}  // namespace madobe

#endif
