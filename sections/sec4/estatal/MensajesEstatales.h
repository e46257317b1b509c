#pragma once
// The messages the saves of the state grids share.
#include <QString>

namespace zqv::sec4::mensajes {

// The colour of a required cell left empty, red as the question below says.
constexpr long kColorFaltante = 255;

inline const QString kTituloFaltantes = QStringLiteral(
    "Se detectaron renglones con datos faltantes, si se continua, estos renglones no se guardarán.");
// The question on incomplete rows; its title is its first line.
inline const QString kPreguntaFaltantes =
    kTituloFaltantes + QStringLiteral("\r\n") +
    QStringLiteral("Los renglones con datos faltantes han sido marcados con rojo.") + QStringLiteral("\r\n") +
    QStringLiteral("Desea usted continuar");
// Text and title of the message on repeated rows.
inline const QString kDatosRepetidos =
    QStringLiteral("Datos repetidos detectados, no se continuará con la acción de guardar la información");
inline const QString kPreguntaEliminar =
    QStringLiteral("Se eliminará el renglon y no podrá recuperar la información");
inline const QString kTituloEliminar = QStringLiteral("¿Desea continuar?");
inline const QString kGuardeAntes = QStringLiteral("Guarde su información antes de continuar");

}  // namespace zqv::sec4::mensajes
