#pragma once
// The composite cell texts of the Section V grids: one place that composes them from the stored
// columns and takes them apart again, so the loads, the pop-up editors and the writers of every
// Section V table agree on one form.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>

namespace zqv::sec5 {

// The pieces of a list cell: cut at each ",", each trimmed; a trailing "," gives no empty piece.
QStringList Piezas_Celda(const QString& celda);

// A code with an optional free text ("K" or "OC1:Lavado"), and a provider with an optional
// authorisation number ("Name:123"): both cut at the first ":", both sides trimmed.
struct ParClaveTexto {
  QString clave;
  QString texto;
};
ParClaveTexto Divide_Clave_Texto(const QString& celda);
// The code, then ":" and the text when the text is not empty; neither is trimmed.
QString Compone_Clave_Texto(const QString& clave, const QString& texto);

// A destination address. A label that is absent from the text leaves its field unset, so the
// writer can leave that column alone; a label present with a blank value gives an empty text.
struct Domicilio {
  std::optional<QString> domicilio;
  std::optional<QString> estado;
  std::optional<QString> pais;
};
Domicilio Divide_Domicilio(const QString& celda);
// The order in which the pieces are written: the loads show Domicilio, Estado, País; the address
// editors write País first.
enum class OrdenDomicilio { Carga, Editor };
QString Compone_Domicilio(const QString& domicilio, const QString& estado, const QString& pais,
                          OrdenDomicilio orden = OrdenDomicilio::Carga);

// The stored columns of a transfer's provider and address cells: name and authorisation number,
// street, state and country, each trimmed; NULL where empty, and for an address piece whose label
// the cell lacks.
struct ColumnasTransferencia {
  QVariant nombre;
  QVariant autorizacion;
  QVariant domicilio;
  QVariant estado;
  QVariant pais;
};
ColumnasTransferencia Columnas_Transferencia(const QString& proveedor, const QString& domicilio);

// The generator identification of the reception table: "No. Reg:[..] Razón social:[..] País:[..]
// Estado:[..] Municipio:[..] ". A piece that is absent or lacks its "]" gives no value.
struct Generador {
  std::optional<QString> registro;
  std::optional<QString> razonSocial;
  std::optional<QString> pais;
  std::optional<QString> estado;
  std::optional<QString> municipio;
};
Generador Divide_Generador(const QString& celda);
// Only the fields that hold a value make a piece; a set but empty field gives "Label:[] ".
QString Compone_Generador(const Generador& g);
// The editor's form: a piece only for a field whose trimmed text is not blank.
QString Compone_Generador_Editor(const Generador& g);

// The key filter of the provider and address editors: the shared set 7 without "," and ":",
// which separate the pieces of these cells and would split a typed value when it is read back.
int Filtra_Tecla_Pieza(int KeyAscii);
// What that filter takes, in the words of a refusal.
QString Descripcion_Tecla_Pieza();

// A cell stored whole (modality, event key and cause): trimmed, cut to `largo` characters,
// trimmed again and stripped of trailing commas so a cut list does not end on a separator.
QString Texto_Completo_Para_Guardar(const QString& celda, int largo = 149);

}  // namespace zqv::sec5
