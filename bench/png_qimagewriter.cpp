// W6 peer: Qt's QImageWriter (libpng, its default settings) on the pixels of the same canvases.

#include "comun.h"
#include "dibujos.h"

#include "canvas/lienzo.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace trazalia::banco {

const Lienzo& LienzoPng(bool denso);

namespace {

void Qt(benchmark::State& state, bool denso) {
    const Lienzo& lienzo = LienzoPng(denso);
    // The canvas's 0xFFRRGGBB pixels are QImage's RGB32 as they stand.
    const QImage imagen(reinterpret_cast<const uchar*>(lienzo.Pixeles().data()), lienzo.Ancho(),
                        lienzo.Alto(), QImage::Format_RGB32);
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter escritor(&buffer, "png");
        if (!escritor.write(imagen)) state.SkipWithError("QImageWriter failed");
        bytes = buffer.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void W6_QtLigero(benchmark::State& state) {
    Qt(state, false);
}
void W6_QtDenso(benchmark::State& state) {
    Qt(state, true);
}

TRAZALIA_BANCO(W6_QtLigero)->MinTime(0.5);
TRAZALIA_BANCO(W6_QtDenso)->MinTime(0.5);

} // namespace
} // namespace trazalia::banco
