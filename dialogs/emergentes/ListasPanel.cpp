/*
 * Supplies the code and description pairs that fill the editor's lists, from two kinds of source.
 * The constant vocabularies are literal tables turned into a list in the order they are written.
 * The others run a query on the shared open database through one reader, which takes the first two
 * columns and reverses the rows. Nothing is kept between calls, so every catalogue call queries
 * again and needs that database open.
 */
#include "dialogs/emergentes/ListasPanel.h"

#include <QVariantList>

#include "core/Globales.h"
#include "platform/db/Recordset.h"

namespace zqv::emergentes {

namespace {

QList<ElementoLista> Fija(std::initializer_list<std::pair<const char*, const char*>> filas) {
  QList<ElementoLista> lista;
  // The literals hold accented letters in UTF-8, so they must be decoded as such; read byte by
  // byte as Latin-1, "Área" would come out garbled.
  for (const auto& [codigo, descripcion] : filas)
    lista.append({QString::fromUtf8(codigo), QString::fromUtf8(descripcion)});
  return lista;
}

// Field 0 the code, field 1 the description, a Null read as the empty text; each row goes to
// the top of the list.
QList<ElementoLista> Catalogo(const QString& sql, const QVariantList& valores = {}) {
  QList<ElementoLista> lista;
  auto rs = core::G().gdbBase.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  while (!rs.Eof()) {
    // Prepending turns the query's order round: rows sorted 3, 2, 1 end up as 1, 2, 3. A change to
    // any "order by" below has to be thought out in reverse.
    lista.prepend({rs.Fields(0).Value().toString(), rs.Fields(1).Value().toString()});
    rs.MoveNext();
  }
  rs.Close();
  return lista;
}

}  // namespace

// Positions count from 1 and "O" must stay ninth. An area inserted above it would leave
// kPosicionAreaOtra pointing at "MN", so such a change has to move the constant too.
QList<ElementoLista> Areas_Fijas() {
  return Fija({{"TI", "Área de transporte de insumos"},
               {"AMP", "Almacenamiento de insumos"},
               {"PP", "Durante el proceso productivo"},
               {"PR", "Almacenamiento del producto"},
               {"TP", "Transporte del producto"},
               {"DES", "Descarga del producto"},
               {"SAX", "Servicios auxiliares"},
               {"MN", "Mantenimiento"},
               {"O", "Otras (Especifique...)"}});
}

// Here "O" is the tenth item, so kPosicionAreaOtra does not apply to this list.
QList<ElementoLista> Manejo_Fijo() {
  return Fija({{"RU", "Manejo en reuso"},
               {"RE", "Reciclaje"},
               {"OE", "Obtención de energía"},
               {"AL", "Municipio por el alcantarillado"},
               {"RES", "Disposición final a rellenos sanitarios"},
               {"TTS", "Tratamiento de suelos"},
               {"DAL", "Depósito al aire libre"},
               {"EX",
                "Exportación (indicar el No. de autorización para la exportación de residuos y nombre de la "
                "entidad administrativa que lo otorgó)"},
               {"ND", "Se desconoce"},
               {"O", "Otros (especificando el manejo correspondiente)"}});
}

QList<ElementoLista> Frecuencias() {
  return Fija({{"D", "Diaria"},
               {"S", "Semanal"},
               {"M", "Mensual"},
               {"O", "Otra frecuencia"},
               {"SF", "Sin frecuencia (número máximo de días)"}});
}

QList<ElementoLista> Tipos_Residuo() {
  return Fija({{"RSU", "Residuos sólidos urbanos"}, {"RME", "Residuos de manejo especial"}});
}

// The descending sort and the reversal in Catalogo cancel out, and the areas show by ascending
// ctag_index.
QList<ElementoLista> Areas_Catalogo() {
  return Catalogo(QStringLiteral("Select ctag_clve, ctag_desc From CATARGEN order by ctag_index desc"));
}

// With no "order by", the order shown is whatever the database returns, reversed.
QList<ElementoLista> Almacenamientos() {
  return Catalogo(
      QStringLiteral("Select ctmac_clave, ctmac_tipo From CATALMAC where Not ctmac_clave in('TAM','TAN')"));
}

// The type is bound as a parameter, so a quote inside it cannot break the query.
QList<ElementoLista> Residuos_Por_Tipo(const QString& tipo) {
  return Catalogo(QStringLiteral("Select ctrs_id, ctrs_desc From CATRESO Where ctrs_tipo = ?"), {tipo});
}

// The opener is recognised by its exact form name, case included; a renamed form would silently
// fall back to every mass unit. The filter works on ctun_clve, while the code handed back is
// ctun_abre.
QList<ElementoLista> Unidades_Masa(const QString& formaOrigen) {
  const bool kilosYToneladas = formaOrigen == QLatin1String("frmResSolid5") ||
                               formaOrigen == QLatin1String("frmResSolid6") ||
                               formaOrigen == QLatin1String("frmSec4_1A");
  return Catalogo(kilosYToneladas
                      ? QStringLiteral("Select ctun_abre, ctun_desc From CATUNID Where ctun_tipo = "
                                       "'masa' AND ctun_clve IN('2', '3')")
                      : QStringLiteral("Select ctun_abre, ctun_desc From CATUNID Where ctun_tipo = 'masa'"));
}

QList<ElementoLista> Modalidades_Destino() {
  return Catalogo(QStringLiteral("Select ctmdf_clve, ctmdf_desc From CATTMOMADF order by ctmdf_clve DESC"));
}

// The residues of each type are named in the queries themselves, not looked up in CATRESO, so a
// residue added there shows no subtypes here until its code is added too. Sorted ascending and
// then reversed, the subtypes show with the highest ctsr_id first.
QList<ElementoLista> Subtipos_Por_Tipo(const QString& tipo) {
  if (tipo == QLatin1String("RSU"))
    return Catalogo(QStringLiteral(
        "Select ctsr_id, ctsr_desc From CATSUBRS Where ctsr_ctrs_id in('RO','RI') order by ctsr_id"));
  if (tipo == QLatin1String("RME"))
    return Catalogo(
        QStringLiteral("Select ctsr_id, ctsr_desc From CATSUBRS Where ctsr_ctrs_id in ('DEM','RAC','RSE') "
                       "order by ctsr_id"));
  return {};
}

QList<ElementoLista> Subtipos_Por_Residuo(const QString& residuo) {
  return Catalogo(
      QStringLiteral("Select ctsr_id, ctsr_desc From CATSUBRS Where ctsr_ctrs_id = ? order by ctsr_id"),
      {residuo});
}

}  // namespace zqv::emergentes
