// Build tool: draws one of the program's SVG images at the given square sizes
// and writes the pixels as a C++ source file, so that the game can hand its
// window icon to the window system without reading or drawing any SVG at
// start-up.
//
//   render_icon_pixels IMAGE.svg OUTPUT.cpp SIZE...
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s IMAGE.svg OUTPUT.cpp SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    std::vector<int> sides;
    for (int i = 3; i < argc; ++i) {
        sides.push_back(std::atoi(argv[i]));
        if (sides.back() < 1 || sides.back() > 1024) {
            std::fprintf(stderr, "%s: bad size %s\n", argv[0], argv[i]);
            return 2;
        }
    }

    std::string out =
        "// Made by render_icon_pixels from the program's icon; do not edit.\n"
        "#include \"ui/look/program_icon.h\"\n\n"
        "namespace talvo {\nnamespace {\n";
    for (const int side : sides) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, side, side));
        painter.end();
        out += "const std::uint32_t kIcon" + std::to_string(side) + "[] = {";
        for (int y = 0; y < side; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < side; ++x) {
                char word[32];
                std::snprintf(word, sizeof word, "%s0x%08x,", (y * side + x) % 8 ? " " : "\n    ",
                              static_cast<unsigned>(line[x]));
                out += word;
            }
        }
        out += "\n};\n";
    }
    out += "}  // namespace\n\nconst IconPixels kProgramIconPixels[] = {\n";
    for (const int side : sides) {
        out += "    {" + std::to_string(side) + ", kIcon" + std::to_string(side) + "},\n";
    }
    out += "};\nconst std::size_t kProgramIconPixelsCount = " + std::to_string(sides.size()) +
           ";\n\n}  // namespace talvo\n";

    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << out;
    file.close();
    if (!file) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
