/*
 * Keeps the substances one report received under one content kind, turning the readable grid texts
 * into catalogue keys on the way to TRADISUS and back into names on the way out. Celdas_Vacias55
 * decides which rows are complete, and both the place check and the writer skip the others, so
 * they look at the same rows. The writer does not refuse an unknown state or municipality itself,
 * so Revisa_Lugares55 has to run before it. Reading follows the numbers the writer gave, which
 * brings the rows back in grid order.
 */
#include "sections/sec5/datos/Tabla55.h"

#include <algorithm>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/RenglonesRepetidos.h"
#include "platform/db/Recordset.h"
#include "sections/sec5/datos/CeldasSeccion5.h"
#include "sections/sec5/datos/ConsultasSeccion5.h"

namespace zqv::sec5 {

namespace {

// The text columns of TRADISUS hold 255 characters.
constexpr int kLargoColumna = 255;

// An absent part becomes a null value, which Lee_Recepciones turns back into an absent part. The
// second trim is needed because the cut can end on a blank: if character 255 is a blank, it is
// dropped as well.
QVariant Recortado(const std::optional<QString>& valor) {
  if (!valor) return {};
  return valor->trimmed().left(kLargoColumna).trimmed();
}

}  // namespace

// The result lists columns in ascending order, so a row lacking only its CAS number and unit gives
// {4, 6}. An empty result is what the check and the writer take as a complete row; the mark in
// column 0 does not count.
std::vector<int> Celdas_Vacias55(const Renglon55& r) {
  std::vector<int> vacias;
  for (int c = kCol55Autorizacion; c <= kCol55Unidad; ++c)
    if (core::Celda(r, c).isEmpty()) vacias.push_back(c);
  return vacias;
}

// Each row gets a key made of its authorisation and generator cells, and the shared helper groups
// the rows whose keys match. Quantity and substance play no part in the comparison.
std::vector<int> Renglones_Repetidos55(const std::vector<Renglon55>& renglones) {
  std::vector<int> repetidos;
  // The last index is inclusive, so an empty grid asks for the range 0 to -1, which holds no row.
  for (const std::vector<int>& grupo :
       core::Renglones_Repetidos(0, int(renglones.size()) - 1, [&](int i) -> std::optional<QString> {
         const Renglon55& r = renglones[size_t(i)];
         return core::Clave_Celdas({core::Celda(r, kCol55Autorizacion), core::Celda(r, kCol55Generador)},
                                   Qt::CaseInsensitive);
       }))
    repetidos.insert(repetidos.end(), grupo.begin(), grupo.end());
  // Groups can interleave: {0, 3} and {1, 2} arrive as 0, 3, 1, 2 and leave as 0, 1, 2, 3.
  std::sort(repetidos.begin(), repetidos.end());
  return repetidos;
}

// Stops at the first place it cannot find, so the user corrects one row at a time. A row that
// names no state passes without a look at its municipality, because a municipality is only sought
// within a state.
std::optional<LugarDesconocido55> Revisa_Lugares55(db::Database& base,
                                                   const std::vector<Renglon55>& renglones) {
  for (size_t i = 0; i < renglones.size(); ++i) {
    const Renglon55& r = renglones[i];
    // Incomplete rows are not stored, so an unknown place in one of them does not hold up the
    // save.
    if (!Celdas_Vacias55(r).empty()) continue;
    const Generador gen = Divide_Generador(core::Celda(r, kCol55Generador));
    const QString estado = gen.estado.value_or(QString()).trimmed();
    if (estado.isEmpty()) continue;
    // The message counts from 1 over all grid rows, incomplete ones included, while the returned
    // index counts from 0: index 4 is announced as row 5.
    const QString numero = QString::number(i + 1);
    // The trimmed name and the query are the same as in Guarda_Recepciones, so a name accepted
    // here is also found there.
    const QString idEstado = Texto_Primer_Valor(
        base, core::kSqlEntidadPorNombre, {estado});
    if (idEstado.isEmpty())
      return LugarDesconocido55{
          int(i), QStringLiteral("El estado \"%1\" del renglón %2 no está en el catálogo de entidades "
                                 "federativas y no se guardaría. Corríjalo en la identificación del "
                                 "generador.")
                      .arg(estado, numero)};
    const QString municipio = gen.municipio.value_or(QString()).trimmed();
    if (municipio.isEmpty()) continue;
    // The state's key is part of the search, so a municipality that the catalogue lists only under
    // another state is reported too.
    if (Texto_Primer_Valor(
            base, core::kSqlMunicipioPorNombre, {municipio, idEstado})
            .isEmpty())
      return LugarDesconocido55{
          int(i), QStringLiteral("El municipio \"%1\" del renglón %2 no está en el catálogo de municipios "
                                 "de %3 y no se guardaría. Corríjalo en la identificación del generador.")
                      .arg(municipio, numero, estado)};
  }
  return std::nullopt;
}

void Guarda_Recepciones(db::Database& base, const QString& clave, const QString& contenido,
                        const std::vector<Renglon55>& renglones) {
  // The kind is replaced as a whole or not at all: a refused row must not leave it half written.
  db::Transaccion transaccion(base);
  // Both conditions are needed: without the content kind the report's rows of the other kinds
  // would be deleted as well.
  base.Execute(QStringLiteral("DELETE FROM TRADISUS WHERE tdis_clve_sis = ? AND tdis_cont = ?"),
               {clave, contenido}, db::dbFailOnError);
  db::Statement alta = base.Prepare(QStringLiteral(
      "INSERT INTO TRADISUS (tdis_clve_sis, tdis_clve, tdis_cont, tdis_naut, tdis_nure, tdis_raso, "
      "tdis_pais, "
      "tdis_enfe, tdis_muni, tdis_cas, tdis_cant, tdis_unid) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  // Each state, municipality and unit is looked up once, not once a row.
  core::Busqueda_Repetida claveEstado(base, core::kSqlEntidadPorNombre);
  core::Busqueda_Repetida claveMunicipio(base, core::kSqlMunicipioPorNombre);
  const core::CatalogoUnidades unidades(base);
  int numero = 0;
  for (const Renglon55& r : renglones) {
    if (!Celdas_Vacias55(r).empty()) continue;
    // Counted after the completeness test, so the stored numbers have no gaps: of three rows with
    // the second incomplete, the first and third become 1 and 2.
    ++numero;
    const Generador gen = Divide_Generador(core::Celda(r, kCol55Generador));
    // State and municipality are typed as names and stored as keys; the municipality is sought
    // only within a state the catalogue knows.
    QVariant estado, municipio;
    // Without a state both values stay null, even when the text names a municipality.
    if (gen.estado) {
      const QString idEstado = claveEstado({gen.estado->trimmed()});
      estado = idEstado;
      if (!idEstado.isEmpty() && gen.municipio) municipio = claveMunicipio({gen.municipio->trimmed(), idEstado});
    }
    const QString cantidad = core::Celda(r, kCol55Cantidad).trimmed();
    const QString unidad = unidades.Clave(core::Celda(r, kCol55Unidad));
    // The CAS number is kept whole: register keys of eleven characters exist.
    alta.Execute({clave, numero, contenido,
                  core::Celda(r, kCol55Autorizacion).trimmed().left(kLargoColumna).trimmed(),
                  Recortado(gen.registro), Recortado(gen.razonSocial), Recortado(gen.pais), estado, municipio,
                  core::Celda(r, kCol55Cas).left(kLargoColumna),
                  core::Valor_Numero(cantidad, QStringLiteral("Cantidad")), unidad});
  }
  // Reached only when every insert went through; an exception leaves the function before this
  // point.
  transaccion.Commit();
}

std::vector<Renglon55> Lee_Recepciones(db::Database& base, const QString& clave, const QString& contenido) {
  std::vector<Renglon55> renglones;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT tdis_naut, tdis_nure, tdis_raso, tdis_pais, tdis_enfe, tdis_muni, tdis_cas, tdis_cant, "
          "tdis_unid FROM TRADISUS WHERE tdis_clve_sis = ? AND tdis_cont = ? ORDER BY tdis_clve"),
      {clave, contenido}, db::dbOpenSnapshot);
  // Thousands of rows name a handful of states, municipalities, substances and units: each is read
  // from its catalogue once, not once a row.
  const core::CatalogoUnidades unidades(base);
  core::Busqueda_Repetida sustancias = Nombres_Sustancias(base);
  core::Busqueda_Repetida estado(base, QStringLiteral("SELECT ctef_nomb FROM CATENFED WHERE ctef_id = ?"));
  core::Busqueda_Repetida municipio(base, QStringLiteral("SELECT ctdm_nomb FROM CATDELMN WHERE ctdm_id = ?"));
  for (; !rs.Eof(); rs.MoveNext()) {
    // The number is the position in the SELECT list above, from 0 for tdis_naut to 8 for
    // tdis_unid. A change to that list has to be followed here.
    auto campo = [&rs](int i) { return rs.Fields(i).Value(); };
    auto opcional = [](const QVariant& v) -> std::optional<QString> {
      if (v.isNull()) return std::nullopt;
      return core::Texto_Campo(v);
    };
    Generador gen;
    gen.registro = opcional(campo(1));
    gen.razonSocial = opcional(campo(2));
    gen.pais = opcional(campo(3));
    // A Null key skips the lookup and leaves the part absent, so Compone_Generador can tell it
    // from a part that is there.
    if (!campo(4).isNull()) gen.estado = estado({core::Texto_Campo(campo(4))});
    if (!campo(5).isNull()) gen.municipio = municipio({core::Texto_Campo(campo(5))});
    Renglon55 r(kColumnas55);
    r[kCol55Autorizacion] = core::Texto_Campo(campo(0));
    r[kCol55Generador] = Compone_Generador(gen);
    r[kCol55Cas] = core::Texto_Campo(campo(6));
    // The name is not stored with the row; it is looked up from the CAS cell, which therefore has
    // to be filled first.
    r[kCol55Nombre] = sustancias({r[kCol55Cas]});
    const QVariant cantidad = campo(7);
    r[kCol55Cantidad] = core::Texto_Numero(cantidad);
    r[kCol55Unidad] = unidades.Abreviatura(core::Texto_Campo(campo(8)));
    renglones.push_back(std::move(r));
  }
  rs.Close();
  return renglones;
}

}  // namespace zqv::sec5
