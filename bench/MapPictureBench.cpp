// The image map designer's picture repainted with no zone and with 200: the picture is drawn
// again with every zone on each paint, so the zones must cost little next to the picture itself
// (at most as much again for 200 of them).

#include "designers/MapPicture.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// Rectangles, circles and polygons spread over a 640 x 480 picture.
std::vector<std::string> zones(int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        const int x = (i * 37) % 600;
        const int y = (i * 53) % 440;
        const std::string a = std::to_string(x);
        const std::string b = std::to_string(y);
        switch (i % 3) {
        case 0:
            texts.push_back("<AREA SHAPE=\"RECT\" COORDS=\"" + a + "," + b + "," +
                            std::to_string(x + 30) + "," + std::to_string(y + 20) + "\" NOHREF>");
            break;
        case 1:
            texts.push_back("<AREA SHAPE=\"CIRCLE\" COORDS=\"" + a + "," + b + ",15\" NOHREF>");
            break;
        default:
            texts.push_back("<AREA SHAPE=\"POLY\" COORDS=\"" + a + "," + b + "," +
                            std::to_string(x + 30) + "," + b + "," + std::to_string(x + 15) + "," +
                            std::to_string(y + 25) + "\" NOHREF>");
        }
    }
    return texts;
}

void BM_MapPictureRepaint(benchmark::State& state) {
    QImage photo(640, 480, QImage::Format_RGB32);
    QPainter(&photo).fillRect(photo.rect(), QLinearGradient(0, 0, 640, 480));
    MapPicture picture;
    picture.setPicture(photo);
    picture.setZones(designers::zoneDrawings(zones(static_cast<int>(state.range(0)))));
    QImage target(picture.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        picture.render(&target);
        benchmark::DoNotOptimize(target.bits());
    }
}

} // namespace

BENCHMARK(BM_MapPictureRepaint)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);
