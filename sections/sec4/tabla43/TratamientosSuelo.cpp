/*
 * Reads and saves the soil treatment rows of a report, turning each TRATSUELO record into grid
 * texts and back. Lee_Tratamientos replaces stored ids and codes by names, and Guarda_Tratamientos
 * looks the ids up again from those names, so labels and wording must match in both directions.
 * Saving takes the report's full list: unless the stored rows already equal it, they are deleted
 * and inserted anew, numbered by their place in the list. Celdas_Faltantes and Clave_Renglon work
 * on the texts alone.
 */
#include "sections/sec4/tabla43/TratamientosSuelo.h"

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/PiezasEtiqueta.h"
#include "core/RenglonesRepetidos.h"
#include "core/ValoresCampo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sections/sec4/ResiduosTexto.h"

namespace zqv::sec4::suelos {
namespace {

// Used both ways: code to text on reading, text to code on saving. Celdas_Faltantes also looks for
// the literal "Fuera del sitio", so a change of that wording must be made there too.
const std::array<std::pair<const char*, const char*>, 3> kModalidades = {
    std::pair{"ES", "En el sitio"}, std::pair{"LS", "A un lado del sitio"},
    std::pair{"FS", "Fuera del sitio"}};

// Entry i belongs to grid column 5 + i. The column list in Guarda_Tratamientos names these fields
// in the same order, since it takes cells 5 to 12 one after the other.
const std::array<const char*, 8> kMarcasTratamientosSuelo = {"trat_b", "trat_q",  "trat_qb", "trat_fqb",
                                            "trat_f", "trat_fb", "trat_t",  "trat_o"};

using core::Recortado_O_Nulo;

}  // namespace

QList<Celdas> Lee_Tratamientos(db::Database& base, const QString& reporte) {
  QList<Celdas> filas;
  // Only reads happen under this transaction, so it ends without a commit.
  db::Transaccion lectura(base);
  core::Busqueda_Repetida estado(base, QStringLiteral("SELECT ctef_nomb FROM CATENFED WHERE ctef_id = ?"));
  core::Busqueda_Repetida municipio(base, QStringLiteral("SELECT ctdm_nomb FROM CATDELMN WHERE ctdm_id = ?"));
  const core::CatalogoUnidades unidades(base);
  db::Recordset rs =
      base.OpenRecordset(QStringLiteral("SELECT * FROM TRATSUELO WHERE trat_clve_sis = ? ORDER BY trat_clve"),
                         {reporte}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    auto v = [&](const char* campo) { return core::Texto_Campo(rs[QString::fromLatin1(campo)]); };
    Celdas c;
    c[2] = core::Pieza_Etiqueta_Si_Valor(QStringLiteral("NRG"), v("trat_nrg")) +
           core::Pieza_Etiqueta_Si_Valor(QStringLiteral("NRA"), v("trat_nra")) +
           core::Pieza_Etiqueta_Si_Valor(QStringLiteral("RUPA"), v("trat_rupa")) +
           core::Pieza_Etiqueta_Si_Valor(QStringLiteral("Otro"), v("trat_otro"));
    // A name the catalogue lacks still shows its labelled piece, closed at once.
    if (!v("trat_edo").isEmpty())
      c[3] += QStringLiteral("[Estado: ") + estado({v("trat_edo")}) + QLatin1Char(']');
    if (!v("trat_mun").isEmpty()) c[3] += QStringLiteral("[Municipio: ") + municipio({v("trat_mun")}) + QLatin1Char(']');
    if (const QString m = v("trat_motr"); !m.isEmpty()) {
      QString texto;
      // A code not in kModalidades leaves the text empty and the cell shows "[Modalidad: ]".
      for (const auto& [codigo, nombre] : kModalidades)
        if (m == QLatin1String(codigo)) texto = QString::fromUtf8(nombre);
      c[3] += QStringLiteral("[Modalidad: ") + texto + QLatin1Char(']');
    }
    c[4] = v("trat_clve_sue");
    // The colon is added only when there is further text, giving "key:text"; Separa_Suelo undoes
    // this at the first colon.
    if (!v("trat_otros").isEmpty()) c[4] += QLatin1Char(':') + v("trat_otros");
    for (int i = 0; i < 8; ++i) c[5 + i] = v(kMarcasTratamientosSuelo[i]);
    const QVariant cantidad = rs[QStringLiteral("trat_tcant")];
    if (!cantidad.isNull()) c[13] = core::Texto_Numero(cantidad);
    if (!v("trat_tunid").isEmpty()) c[14] = unidades.Abreviatura(v("trat_tunid"));
    c[15] = core::Pieza_Etiqueta_Si_Valor(QStringLiteral("Nombre"), v("trat_tnom")) +
            core::Pieza_Etiqueta_Si_Valor(QString::fromUtf8("Número"), v("trat_tnum"));
    c[16] = core::Pieza_Etiqueta_Si_Valor(QStringLiteral("Nombre"), v("trat_dnom")) +
            core::Pieza_Etiqueta_Si_Valor(QString::fromUtf8("Número"), v("trat_dnum"));
    filas << c;
  }
  return filas;
}

// Any one of columns 5 to 12 satisfies the treatment marks; with none, all eight are reported. A
// blank quantity or unit is reported as column 13 alone.
QList<int> Celdas_Faltantes(const Celdas& c) {
  QList<int> faltan;
  if (c[2].isEmpty()) faltan << 2;
  if (c[3].trimmed().isEmpty()) faltan << 3;
  if (c[4].trimmed().isEmpty()) faltan << 4;
  bool marca = false;
  for (int k = 5; k <= 12; ++k) marca = marca || !c[k].trimmed().isEmpty();
  if (!marca)
    for (int k = 5; k <= 12; ++k) faltan << k;
  if (c[13].trimmed().isEmpty() || c[14].trimmed().isEmpty()) faltan << 13;
  // Columns 15 and 16 are required only for this modality. The search needs the label, colon and
  // single space exactly as Lee_Tratamientos writes them.
  if (c[3].contains(QStringLiteral("Modalidad: Fuera del sitio"))) {
    if (c[15].isEmpty()) faltan << 15;
    if (c[16].isEmpty()) faltan << 16;
  }
  return faltan;
}

QString Clave_Renglon(const Celdas& c) {
  return core::Clave_Celdas({c[2].trimmed(), c[3].trimmed(), c[4].trimmed()}, Qt::CaseInsensitive);
}

// Without a colon the whole cell is the key and `otros` is empty. "A: b: c" splits into "A" and
// "b: c".
Suelo Separa_Suelo(const QString& celda) {
  const int dos = celda.indexOf(QLatin1Char(':'));
  if (dos < 0) return {celda.trimmed(), {}};
  return {celda.left(dos).trimmed(), celda.mid(dos + 1).trimmed()};
}

void Guarda_Tratamientos(db::Database& base, const QString& reporte, const QList<Celdas>& renglones) {
  // The order here is the contract for the whole function: the values of `v`, the comparing SELECT
  // and the INSERT's 25 placeholders all follow it. A new field needs its place in each.
  const QString columnas = QStringLiteral(
      "trat_clve_sis, trat_clve, trat_nrg, trat_nra, trat_rupa, trat_otro, trat_edo, trat_mun, trat_motr, "
      "trat_clve_sue, trat_otros, trat_b, trat_q, trat_qb, trat_fqb, trat_f, trat_fb, trat_t, trat_o, "
      "trat_tcant, trat_tunid, trat_tnom, trat_tnum, trat_dnom, trat_dnum");
  db::Transaccion transaccion(base);
  std::vector<QVariantList> filas;
  filas.reserve(size_t(renglones.size()));
  core::Busqueda_Repetida estado(base, core::kSqlEntidadPorNombre);
  core::Busqueda_Repetida municipio(base, core::kSqlMunicipioPorNombre);
  const core::CatalogoUnidades unidades(base);
  int numero = 0;
  for (const Celdas& c : renglones) {
    auto e = [](const QString& celda, const char* etiqueta) {
      return Recortado_O_Nulo(core::Valor_Etiqueta(celda, QString::fromUtf8(etiqueta)));
    };
    // Whatever is not found below stays a null variant and is still added to the row, so the
    // positions after it do not shift.
    QVariant idEstado, idMunicipio, modalidad;
    if (!c[3].isEmpty()) {
      const QString id = estado({core::Valor_Etiqueta(c[3], QStringLiteral("Estado"))});
      if (!id.isEmpty()) {
        idEstado = id;
        // The municipality is looked up by name together with the state's id, since a name can
        // occur in more than one state. An unknown state therefore leaves both ids null.
        idMunicipio = Recortado_O_Nulo(municipio({core::Valor_Etiqueta(c[3], QStringLiteral("Municipio")), id}));
      }
      const QString m = core::Valor_Etiqueta(c[3], QStringLiteral("Modalidad"));
      for (const auto& [codigo, nombre] : kModalidades)
        if (m == QString::fromUtf8(nombre)) modalidad = QString::fromLatin1(codigo);
    }
    const Suelo suelo = Separa_Suelo(c[4]);
    QVariant cantidad, unidad;
    // Quantity and unit are stored only together; if either cell is empty, both become null.
    if (!c[13].isEmpty() && !c[14].isEmpty()) {
      cantidad = core::Valor_Numero(c[13], QStringLiteral("Cantidad"));
      unidad = unidades.Clave(c[14]);
    }
    // Numbers are given by position: dropping the second of three rows makes the former third row
    // number 2. The grid texts carry no stored key.
    QVariantList v{reporte, ++numero};
    if (c[2].isEmpty())
      v << QVariant() << QVariant() << QVariant() << QVariant();
    else
      v << e(c[2], "NRG") << e(c[2], "NRA") << e(c[2], "RUPA") << e(c[2], "Otro");
    v << idEstado << idMunicipio << modalidad << Recortado_O_Nulo(suelo.clave) << Recortado_O_Nulo(suelo.otros);
    for (int k = 5; k <= 12; ++k) v << Recortado_O_Nulo(c[k]);
    v << cantidad << unidad;
    for (int k : {15, 16}) {
      // An empty cell still adds two nulls, one for the name and one for the number, to keep the
      // 25 values aligned.
      if (c[k].isEmpty())
        v << QVariant() << QVariant();
      else
        v << e(c[k], "Nombre") << e(c[k], "Número");
    }
    filas.push_back(std::move(v));
  }
  // Rows that are already stored as they stand are not written again.
  if (core::Filas_Guardadas_Iguales(
          base, QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM TRATSUELO WHERE trat_clve_sis = ? ORDER BY trat_clve"),
          {reporte}, filas))
    return;
  // The old rows must go first, because the new ones start again at number 1. With an empty list
  // only this delete runs.
  base.Execute(QStringLiteral("DELETE FROM TRATSUELO WHERE trat_clve_sis = ?"), {reporte}, db::dbFailOnError);
  db::Statement inserta = base.Prepare(QStringLiteral("INSERT INTO TRATSUELO (") + columnas +
                                       QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                                      "?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  for (const QVariantList& v : filas) inserta.Execute(v);
  transaccion.Commit();
}

}  // namespace zqv::sec4::suelos
