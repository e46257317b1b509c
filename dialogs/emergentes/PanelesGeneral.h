#pragma once
// The list panels of the general cell editor over their controls: filling a list view with a
// vocabulary, reading a cell into a panel and building the cell from it. The texts themselves
// are those of TextosCelda; these routines only move them between a cell and the controls.
#include <QList>
#include <QString>

#include "dialogs/emergentes/ListasPanel.h"
#include "dialogs/emergentes/TextosCelda.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TextBox.h"

namespace zqv::emergentes {

// The key of the picture every list item shows.
inline const QString kIconoElemento = QStringLiteral("balanza1");

// The editor's image list: the item picture under its key.
ui::ImageList Imagenes_Panel();

// Empties the list and fills it in report view, without border, with the columns
// "Abreviatura" (the code) and "Descripción", the item picture, and columns sized to fit.
void Llena_Lista_Panel(ui::ListView& lista, const QList<ElementoLista>& elementos,
                       const ui::ImageList* imagenes);

// Code and selection of every item, in list order.
QList<ElementoMarcado> Elementos_Marcados(const ui::ListView& lista);

// Selects every item whose code equals `codigo` exactly, keeping the items already selected.
void Selecciona_Area(ui::ListView& lista, const QString& codigo);

// Selects the codes of an area cell and puts its other text into the box (whose change handling
// then follows, as for a typed text). Codes not in the list are dropped.
void Lee_Areas(ui::ListView& lista, ui::TextBox& otro, const QString& texto);

// The cell texts of the area and management panels as they stand now.
QString Escribe_Areas(const ui::ListView& lista, const ui::TextBox& otro);
QString Escribe_Manejo(const QString& formaOrigen, const ui::ListView& lista, const ui::TextBox& otro);

// Fills the generator boxes from a generator cell, showing its message (OK only) when the name
// is missing; pending window events run first, as the editor is not on screen yet.
void Lee_Generador(ui::TextBox& nombre, ui::TextBox& numero, const QString& texto);
// The generator cell of the boxes.
QString Escribe_Generador(const ui::TextBox& nombre, const ui::TextBox& numero);

}  // namespace zqv::emergentes
