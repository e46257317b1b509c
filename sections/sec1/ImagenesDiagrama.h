#pragma once
// The diagram's own small pictures: the nine indicators of a process, the six transfer pictures
// and the faces of the editor's tools, drawn here so the drawing needs no picture files.
#include <QCursor>
#include <QPixmap>
#include <QString>

namespace zqv::ui {
class ImageList;
}

namespace zqv::sec1 {

// The picture of an indicator ("EntInsumo"…) or transfer ("TransferT_RP"…) key; null for others.
QPixmap Imagen_Diagrama(const QString& clave);

// The editor's image lists: the nine indicators in node order, the six transfers.
void Llena_Imagenes_Indicadores(ui::ImageList& lista);
void Llena_Imagenes_Transferencia(ui::ImageList& lista);

// Faces of the block and line tools.
QPixmap Imagen_Herramienta(int herramienta);
// The pointer of a drawing tool (0 block, 1 line, 2 connector).
QCursor Puntero_Herramienta(int herramienta);

}  // namespace zqv::sec1
