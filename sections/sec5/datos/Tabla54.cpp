/*
 * Stores and rebuilds the prevention and treatment tables as blocks, where a block is one material
 * and its rows are that material's substances. The savers take the material from the first row of
 * a block, number the kept blocks from 1 and write that number into the substance rows, so the
 * parent and child tables are replaced together. The readers do the reverse: they group the
 * children by that number first, then walk the materials in order and look the names up by CAS
 * number. The criterion check compares the stored prevention materials with those named elsewhere
 * in the report.
 */
#include "sections/sec5/datos/Tabla54.h"

#include <QHash>

#include "core/ActualizacionesEsquema.h"
#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/Criterios.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/RenglonesRepetidos.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"
#include "sections/sec5/datos/ConsultasSeccion5.h"

namespace zqv::sec5 {

namespace {

using core::Texto_Campo;


using core::O_Blanco;

Renglon54 Renglon_Vacio(int columnas) {
  // Unfilled: a blank in the material columns, empty substance cells.
  Renglon54 r(columnas);
  r[kCol54Marca] = core::kCeldaVacia;
  r[kCol54Tipo] = core::kCeldaVacia;
  r[kCol54Material] = core::kCeldaVacia;
  return r;
}

// The efficiency is kept as the text typed (without thousands commas); a text that does not read
// stops the write instead of being stored.
QVariant Eficiencia(const QString& texto) {
  // Valor_Numero is called for its check; the number it gives is dropped and the text read by
  // Lee_Numero is stored. A null number, as opposed to a refused one, is stored as null.
  if (core::Valor_Numero(texto, QStringLiteral("Eficiencia")).isNull()) return {};
  return core::Lee_Numero(texto).texto;
}

}  // namespace

bool Es_Separador54(const Renglon54& r) { return r.size() > kCol54Tipo && r[kCol54Tipo] == QLatin1String("-"); }

bool Sin_Llenar(const QString& celda) { return celda.trimmed().isEmpty(); }

std::vector<std::pair<int, int>> Renglones_Repetidos54(const std::vector<Renglon54>& renglones) {
  return core::Pares_Repetidos(
      core::Renglones_Repetidos(0, int(renglones.size()) - 1, [&](int i) -> std::optional<QString> {
        const Renglon54& r = renglones[size_t(i)];
        // Separators and short rows have no key but keep their place in the count: for a row, a
        // separator and the same row again the pair is (0, 2).
        if (Es_Separador54(r) || r.size() <= kCol54Cas) return std::nullopt;
        return core::Clave_Celdas({r[kCol54Material], r[kCol54Cas]}, Qt::CaseInsensitive);
      }));
}

std::vector<ParClaveTexto> Divide_Lista_Claves(const QString& celda) {
  std::vector<ParClaveTexto> entradas;
  // Splits at every comma, so a comma cannot be part of an entry's text. Blank pieces are dropped:
  // "A,,B" gives two entries.
  for (const QString& pieza : celda.split(QLatin1Char(','))) {
    if (pieza.trimmed().isEmpty()) continue;
    entradas.push_back(Divide_Clave_Texto(pieza));
  }
  return entradas;
}

QString Compone_Lista_Claves(const std::vector<ParClaveTexto>& entradas) {
  QStringList piezas;
  for (const ParClaveTexto& e : entradas) {
    const QString pieza = Compone_Clave_Texto(e.clave, e.texto);
    if (!pieza.isEmpty()) piezas << pieza;
  }
  return piezas.join(QLatin1Char(','));
}

// ------------------------------------------------------------------- prevention

std::vector<int> Celdas_Material_Vacias541(const Renglon54& r) {
  std::vector<int> vacias;
  for (int c = kCol54Material; c <= kCol541Area; ++c)
    if (c >= static_cast<int>(r.size()) || Sin_Llenar(r[c])) vacias.push_back(c);
  return vacias;
}

void Guarda_Prevencion(db::Database& base, const QString& clave, const std::vector<Bloque54>& bloques) {
  db::Transaccion transaccion(base);
  // Both tables are emptied before the blocks are renumbered: a substance row kept under number 2
  // would attach itself to whatever material is now second.
  base.Execute(QStringLiteral("DELETE FROM ACPRCTCN WHERE apcc_clve_sis = ?"), {clave}, db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM PREVSUST WHERE prev_clve_sis = ?"), {clave}, db::dbFailOnError);
  db::Statement material = base.Prepare(QStringLiteral(
      "INSERT INTO ACPRCTCN (apcc_clve_sis, apcc_clve, apcc_noin, apcc_efis, apcc_acti, apcc_area) "
      "VALUES (?, ?, ?, ?, ?, ?)"));
  db::Statement sustancia =
      base.Prepare(QStringLiteral("INSERT INTO PREVSUST (prev_clve_sis, prev_clve_apcc, prev_cas) VALUES (?, ?, ?)"));
  int numero = 0;
  for (const Bloque54& bloque : bloques) {
    // The first row speaks for the block: if one of its material cells is blank, the material and
    // all its substances are left out, and no number is used up. Material cells of the later rows
    // are not read.
    if (bloque.empty() || !Celdas_Material_Vacias541(bloque.front()).empty()) continue;
    ++numero;
    const Renglon54& r = bloque.front();
    material.Execute({clave, numero, core::Nulo_Si_Vacio(r[kCol54Material].trimmed()),
                      core::Nulo_Si_Vacio(r[kCol541Estado].trimmed()),
                      core::Nulo_Si_Vacio(r[kCol541Actividad].trimmed()),
                      core::Nulo_Si_Vacio(r[kCol541Area].trimmed())});
    // The loop includes the first row, which carries a substance as well as the material. Rows
    // without a CAS number are passed over, so three rows with a CAS in the first and third leave
    // one material and two substances.
    for (const Renglon54& s : bloque) {
      if (Sin_Llenar(s[kCol54Cas])) continue;
      sustancia.Execute({clave, numero, s[kCol54Cas].trimmed()});
    }
  }
  transaccion.Commit();
}

bool Hay_Prevencion(db::Database& base, const QString& clave) {
  return !Primer_Valor(base, QStringLiteral("SELECT 1 FROM ACPRCTCN WHERE apcc_clve_sis = ?"), {clave}).isNull();
}

std::vector<Bloque54> Lee_Prevencion(db::Database& base, const QString& clave) {
  std::vector<Bloque54> bloques;
  // The substances of every material in one query and each name from the catalogue once: two
  // queries for every material made a large table open in seconds.
  QHash<QString, QStringList> sustanciasDe;
  {
    db::Recordset sus = base.OpenRecordset(
        QStringLiteral("SELECT prev_clve_apcc, prev_cas FROM PREVSUST WHERE prev_clve_sis = ? ORDER BY rowid"), {clave},
        db::dbOpenSnapshot);
    // Grouped by the material number as text, in insertion order within each list; operator[]
    // creates the list the first time a number appears.
    for (; !sus.Eof(); sus.MoveNext())
      sustanciasDe[sus.Fields(0).Value().toString()] << Texto_Campo(sus.Fields(1).Value());
    sus.Close();
  }
  const core::CatalogoUnidades unidades(base);
  core::Busqueda_Repetida sustancias = Nombres_Sustancias(base);
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT apcc_clve, apcc_noin, apcc_efis, apcc_acti, apcc_area FROM ACPRCTCN "
                     "WHERE apcc_clve_sis = ? ORDER BY apcc_clve, rowid"),
      {clave}, db::dbOpenSnapshot);
  for (int posicion = 0; !rs.Eof(); rs.MoveNext(), ++posicion) {
    Renglon54 material(kColumnas541);
    material[kCol54Marca] = core::kCeldaVacia;
    // The position counts from 0 and is not the stored number, which the save starts at 1; the
    // rows of a block share it.
    material[kCol54Tipo] = QString::number(posicion);
    material[kCol54Material] = O_Blanco(Texto_Campo(rs.Fields(1).Value()));
    material[kCol541Estado] = O_Blanco(Texto_Campo(rs.Fields(2).Value()));
    material[kCol541Actividad] = O_Blanco(Texto_Campo(rs.Fields(3).Value()));
    material[kCol541Area] = O_Blanco(Texto_Campo(rs.Fields(4).Value()));
    // The number has to have the same text form as the hash keys; a null one is looked up as "0".
    const QVariant numero = rs.Fields(0).Value().isNull() ? QVariant(0) : rs.Fields(0).Value();
    Bloque54 bloque;
    for (const QString& cas : sustanciasDe.value(numero.toString())) {
      Renglon54 r = material;
      r[kCol54Cas] = cas;
      r[kCol54Nombre] = sustancias({cas});
      bloque.push_back(std::move(r));
    }
    // A material without substances still needs a row, or it would disappear from the grid and
    // then from the table at the next save.
    if (bloque.empty()) bloque.push_back(material);
    bloques.push_back(std::move(bloque));
  }
  rs.Close();
  return bloques;
}

QStringList Lista_Materiales_Reporte(db::Database& base, const QString& clave) {
  QStringList lista;
  const QString consultas[] = {
      QStringLiteral("SELECT DISTINCT insu_noin FROM INSUZOLP WHERE insu_clve_sis = ?"),
      QStringLiteral("SELECT DISTINCT emtr_noma FROM EMITRANS WHERE emtr_clve_sis = ? "
                     "AND emtr_tipo IN ('A', 'B', 'C', 'D', 'E')"),
      QStringLiteral("SELECT DISTINCT eacc_noma FROM ECACCI WHERE eacc_clve_sis = ? "
                     "AND eacc_tipo IN ('A', 'B', 'C', 'D', 'E')"),
  };
  // DISTINCT works within one query, so a name found in two tables is listed twice.
  for (const QString& sql : consultas) {
    db::Recordset rs = base.OpenRecordset(sql, {clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString nombre = Texto_Campo(rs.Fields(0).Value());
      if (!nombre.isEmpty()) lista << nombre;
    }
    rs.Close();
  }
  return lista;
}

ResultadoCriterio195 Verifica_Criterio_195(db::Database& base, const QString& clave) {
  ResultadoCriterio195 resultado;
  const QStringList lista = Lista_Materiales_Reporte(base, clave);
  // With no materials there is nothing to compare, and the criterion is not recorded at all.
  if (lista.isEmpty()) return resultado;
  // Each material is looked up by its name: without the index, a large table checks in time that
  // grows with the square of its rows.
  core::Crea_Indices_Materiales(base);
  {
    // The look-ups share one read of the file instead of taking and dropping its lock each.
    db::Transaccion lectura(base);
    for (const QString& nombre : lista) {
      const QVariant hay = Primer_Valor(
          base, QStringLiteral("SELECT 1 FROM ACPRCTCN WHERE apcc_clve_sis = ? AND apcc_noin = ?"), {clave, nombre});
      // One missing material fails the criterion, and later matches cannot set it back to true.
      if (hay.isNull()) resultado.cumple = false;
    }
    lectura.Commit();
  }
  const core::CriterioAnotado a = core::Anota_Criterio(195, resultado.cumple);
  resultado.evaluado = a.aplica;
  if (a.fallo) resultado.mensaje = a.mensaje;
  return resultado;
}

// -------------------------------------------------------------------- treatment

const std::array<TipoTratamiento, 8>& Tipos_Tratamiento() {
  static const std::array<TipoTratamiento, 8> tipos = {{
      {"Reutilización", "RE", 14495665},
      {"Reciclado", "RC", 9858358},
      {"Co-procesamiento", "OR", 1153452},
      {"Control de emisiones atmosféricas", "CA", 2434520},
      {"Tratamiento de aguas residuales", "TR", 7284794},
      {"Tratamiento de residuos peligrosos", "TP", 12632064},
      {"Incineración", "IN", 255},
      {"Disposición final", "DP", 192},
  }};
  return tipos;
}

std::vector<int> Celdas_Sustancia_Vacias542(const Renglon54& r) {
  std::vector<int> vacias;
  // The name counts as a required cell although the save does not store it, so a CAS number with
  // no name beside it keeps the substance from being saved.
  for (int c = kCol54Nombre; c <= kCol542Unidad; ++c)
    if (c >= static_cast<int>(r.size()) || Sin_Llenar(r[c])) vacias.push_back(c);
  return vacias;
}

void Guarda_Tratamientos(db::Database& base, const QString& clave, const QString& tipo,
                         const std::vector<Bloque54>& bloques) {
  db::Transaccion transaccion(base);
  const core::CatalogoUnidades unidades(base);
  // The rows are collected before a table is touched, so an efficiency that does not read stops
  // the save at this stage.
  std::vector<QVariantList> materiales, sustancias, metodos;
  int numero = 0;
  for (const Bloque54& bloque : bloques) {
    // Only the material name is required here. A block with a name and no complete substance is
    // still stored, as a DISPSUST row alone.
    if (bloque.empty() || Sin_Llenar(bloque.front()[kCol54Material])) continue;
    ++numero;
    materiales.push_back({clave, numero, tipo, bloque.front()[kCol54Material].trimmed()});
    for (const Renglon54& r : bloque) {
      if (!Celdas_Sustancia_Vacias542(r).empty()) continue;
      const QString cas = r[kCol54Cas].trimmed();
      const QVariant unidad = core::Nulo_Si_Vacio(unidades.Clave(r[kCol542Unidad]));
      sustancias.push_back({clave, numero, tipo, cas,
                            core::Numero_O_Cero(r[kCol542Cantidad], QStringLiteral("Cantidad")), unidad,
                            Eficiencia(r[kCol542Eficiencia])});
      // Each entry of the method cell becomes its own row, tied to the substance by material
      // number, type and CAS number: a cell with two entries adds two rows.
      for (const ParClaveTexto& e : Divide_Lista_Claves(r[kCol542Metodo]))
        metodos.push_back({clave, numero, tipo, cas, core::Nulo_Si_Vacio(e.clave), core::Nulo_Si_Vacio(e.texto)});
    }
  }
  const QString columnasMaterial = QStringLiteral("disu_clve_sis, disu_clve, disu_tipo, disu_noin");
  const QString columnasSustancia = QStringLiteral(
      "difi_clve_sis, difi_clve_disu, difi_tipo_disu, difi_cas, difi_cant, difi_unid, difi_efic");
  const QString columnasMetodo =
      QStringLiteral("medi_clve_sis, medi_clve_disu, medi_tipo_disu, medi_cas, medi_met, medi_otro");
  // Each condition has two placeholders filled from the one list {clave, tipo}, so report and type
  // must come in that order in all three. The type in the condition keeps the other treatments of
  // the report in place.
  core::Reescribe_Filas(base,
                        {{QStringLiteral("DISPSUST"), columnasMaterial,
                          QStringLiteral("disu_clve_sis = ? AND disu_tipo = ?"), materiales},
                         {QStringLiteral("DIFINSUS"), columnasSustancia,
                          QStringLiteral("difi_clve_sis = ? AND difi_tipo_disu = ?"), sustancias},
                         {QStringLiteral("METDITRASU"), columnasMetodo,
                          QStringLiteral("medi_clve_sis = ? AND medi_tipo_disu = ?"), metodos}},
                        {clave, tipo});
  transaccion.Commit();
}

std::vector<Bloque54> Lee_Tratamientos(db::Database& base, const QString& clave, const QString& tipo) {
  // One read of the whole table: the substances and their methods of every material come in one
  // query, grouped here by material, instead of two queries for each material and substance.
  db::Transaccion lectura(base);
  const core::CatalogoUnidades unidades(base);
  core::Busqueda_Repetida sustancias = Nombres_Sustancias(base);
  // Kept as raw values so that a null CAS can still be told from an empty one when the row is
  // built.
  struct Sustancia {
    QVariant cas, cantidad, unidad, eficiencia;
    std::vector<ParClaveTexto> metodos;
  };
  QHash<QString, std::vector<Sustancia>> sustanciasDe;
  {
    // The LEFT JOIN returns a line for each method of a substance and one line with null method
    // fields for a substance without any. Ordering by d.rowid keeps the lines of a substance
    // together, which the grouping below relies on. The numbered placeholders let the two values
    // serve four places.
    db::Recordset sus = base.OpenRecordset(
        QStringLiteral(
            "SELECT d.rowid, d.difi_clve_disu, d.difi_cas, d.difi_cant, d.difi_unid, d.difi_efic, m.rowid, "
            "m.medi_met, m.medi_otro FROM DIFINSUS d LEFT JOIN METDITRASU m ON m.medi_clve_sis = ?1 "
            "AND m.medi_tipo_disu = ?2 AND m.medi_clve_disu = d.difi_clve_disu AND m.medi_cas = d.difi_cas "
            "WHERE d.difi_clve_sis = ?1 AND d.difi_tipo_disu = ?2 AND d.difi_clve_disu IS NOT NULL "
            "ORDER BY d.rowid, m.rowid"),
        {clave, tipo}, db::dbOpenSnapshot);
    QVariant anterior;
    for (; !sus.Eof(); sus.MoveNext()) {
      std::vector<Sustancia>& lista = sustanciasDe[sus.Fields(1).Value().toString()];
      const QVariant renglon = sus.Fields(0).Value();
      // A change of rowid starts a new substance: rowids 5, 5 and 6 give two substances, the first
      // with two methods.
      if (lista.empty() || renglon != anterior) {
        lista.push_back({sus.Fields(2).Value(), sus.Fields(3).Value(), sus.Fields(4).Value(), sus.Fields(5).Value(), {}});
        anterior = renglon;
      }
      // The rowid of the method row tells whether there was one; medi_met cannot, since a method
      // without a key is saved as null.
      if (!sus.Fields(6).Value().isNull())
        lista.back().metodos.push_back({Texto_Campo(sus.Fields(7).Value()), Texto_Campo(sus.Fields(8).Value())});
    }
    sus.Close();
  }
  std::vector<Bloque54> bloques;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT disu_clve, disu_noin FROM DISPSUST WHERE disu_clve_sis = ? AND disu_tipo = ? "
                     "ORDER BY disu_clve, rowid"),
      {clave, tipo}, db::dbOpenSnapshot);
  for (int posicion = 0; !rs.Eof(); rs.MoveNext(), ++posicion) {
    Renglon54 material = Renglon_Vacio(kColumnas542);
    material[kCol54Tipo] = QString::number(posicion);
    material[kCol54Material] = O_Blanco(Texto_Campo(rs.Fields(1).Value()));
    const QVariant numero = rs.Fields(0).Value().isNull() ? QVariant(0) : rs.Fields(0).Value();
    Bloque54 bloque;
    for (const Sustancia& s : sustanciasDe.value(numero.toString())) {
      Renglon54 r = material;
      r[kCol54Cas] = s.cas.isNull() ? core::kCeldaVacia : Texto_Campo(s.cas);
      r[kCol54Nombre] = sustancias({Texto_Campo(s.cas)});
      r[kCol542Cantidad] = core::Texto_Numero(s.cantidad);
      r[kCol542Unidad] = core::Recorta_Blancos(unidades.Abreviatura(Texto_Campo(s.unidad)));
      r[kCol542Eficiencia] = Texto_Campo(s.eficiencia);
      r[kCol542Metodo] = Compone_Lista_Claves(s.metodos).trimmed();
      bloque.push_back(std::move(r));
    }
    if (bloque.empty()) bloque.push_back(material);
    bloques.push_back(std::move(bloque));
  }
  rs.Close();
  return bloques;
}

}  // namespace zqv::sec5
