// quindle-icon: writes the game's icon at every size the desktop asks for, as
// DIR/<size>x<size>/apps/NAME.png (the hicolor theme's layout). Run by the build.
//   quindle-icon DIR NAME SIZE...
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/AppIcon.h"
#include "platform/render/PngFile.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: quindle-icon DIR NAME SIZE...\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    for (int i = 3; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "quindle-icon: size '%s' is not 8 to 1024\n", argv[i]);
            return 2;
        }
        const std::string side = std::to_string(size);
        const std::filesystem::path file = dir / (side + "x" + side) / "apps" / (std::string(argv[2]) + ".png");
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (!engine::writePng(content::PaintAppIcon(size), file)) return 1;
    }
    return 0;
}
