/*
 * Checks, saves and reads the accidental-event rows of one ECACCI destination as grid texts, and
 * works out three criteria from the stored rows. The category is not a column of the insert: it
 * only sets the grid width and the required cells, so the same stored rows can come back with a
 * different number of cells. Saving replaces the whole destination in one transaction and numbers
 * the complete rows, and reading returns them in that order. The criteria functions query the
 * table and not the grid, so they see edits only after a save.
 */
#include "sections/sec5/datos/Tabla53.h"

#include <algorithm>
#include <cmath>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/Criterios.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/RenglonesRepetidos.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"
#include "sections/sec5/datos/CeldasSeccion5.h"
#include "sections/sec5/datos/ConsultasSeccion5.h"
#include "sections/sec5/datos/DestinosSeccion5.h"

namespace zqv::sec5 {

namespace {

using core::Texto_Campo;

bool Es_Emision(const QString& categoria) {
  return categoria.compare(QStringLiteral("E"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// The code below compares this width with 10 and 13: above 10 a row has transfer cells, above 13
// also the other-transfer description. An "E" category gives 10 whatever the destination.
int Columnas53(const QString& categoria, const QString& destino) {
  if (Es_Emision(categoria)) return 10;
  return destino.compare(QStringLiteral("J"), Qt::CaseInsensitive) == 0 ? 14 : 13;
}

std::vector<int> Celdas_Vacias53(const Renglon53& r, const QString& categoria, const QString& destino) {
  // The last required column is 12 when the provider data are asked for and 9 otherwise. Column 13
  // is never tested, so a "J" row with no description is still saved, with null in its place.
  const int ultima = Pide_Datos_Prestador(categoria, destino) ? kCol53Domicilio : kCol53CausaEvento;
  std::vector<int> vacias;
  for (int c = kCol53Material; c <= ultima; ++c)
    if (core::Celda(r, c).trimmed().isEmpty()) vacias.push_back(c);
  return vacias;
}

std::vector<std::pair<int, int>> Renglones_Repetidos53(const std::vector<Renglon53>& renglones,
                                                       bool conUltima, int ultima) {
  std::vector<std::pair<int, int>> pares = core::Pares_Repetidos(
      core::Renglones_Repetidos(0, int(renglones.size()) - 1, [&](int i) -> std::optional<QString> {
        const Renglon53& r = renglones[size_t(i)];
        QStringList celdas = {core::Celda(r, kCol53Material), core::Celda(r, kCol53Cas)};
        if (conUltima) celdas << core::Celda(r, ultima);
        return core::Clave_Celdas(celdas, Qt::CaseInsensitive);
      }));
  // Each pair both ways, as comparing every row with every other finds them.
  const size_t n = pares.size();
  // The size is taken before the loop because the vector grows inside it; with a live size the
  // loop would not end.
  for (size_t k = 0; k < n; ++k) pares.emplace_back(pares[k].second, pares[k].first);
  // Sorting by first and then second index puts the mirrored pairs in scan order: (0,3) and (1,2)
  // become (0,3), (1,2), (2,1), (3,0).
  std::sort(pares.begin(), pares.end());
  return pares;
}

// The digits are tested on the trimmed text, but a text that fails comes back as it was: " 07 "
// becomes "7", while "-7" and " 7.5 " are returned untouched, spaces included. An empty text has
// no character to fail the loop, so Lee_Numero decides it.
QString Numero_Evento53(const QString& texto) {
  const QString t = texto.trimmed();
  // Only a whole number is tidied ("07" to "7"); anything else stays as typed for the checks to
  // refuse, never rounded into another number.
  for (const QChar c : t)
    if (!c.isDigit()) return texto;
  const core::NumeroLeido n = core::Lee_Numero(t);
  return n.Es_Valido() ? core::Texto_Numero(n.valor) : texto;
}

void Guarda_Eventos(db::Database& base, const QString& clave, const QString& categoria,
                    const QString& destino, const std::vector<Renglon53>& renglones) {
  const int columnas = Columnas53(categoria, destino);
  const bool otra = destino.compare(QStringLiteral("J"), Qt::CaseInsensitive) == 0;
  // The destination is replaced as a whole or not at all: a refused row must not leave it half
  // written, nor a failed insert leave it emptied.
  db::Transaccion transaccion(base);
  base.Execute(QStringLiteral("DELETE FROM ECACCI WHERE eacc_tipo = ? AND eacc_clve_sis = ?"),
               {destino, clave}, db::dbFailOnError);
  db::Statement alta = base.Prepare(QStringLiteral(
      "INSERT INTO ECACCI (eacc_clve_sis, eacc_clve, eacc_tipo, eacc_noma, eacc_cas, eacc_emic, eacc_emiu, "
      "eacc_mest, eacc_otro_om, eacc_no_even, eacc_even, eacc_caus_even, eacc_moma, eacc_tnom, eacc_tnum, "
      "eacc_domi, eacc_enfe, eacc_pais, eacc_otra_tra) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
      "?, ?, ?, ?)"));
  const core::CatalogoUnidades unidades(base);
  int numero = 0;
  for (const Renglon53& r : renglones) {
    if (!Celdas_Vacias53(r, categoria, destino).empty()) continue;
    ++numero;
    const QString unidad = unidades.Clave(core::Celda(r, kCol53Unidad));
    const ParClaveTexto metodo = Divide_Clave_Texto(core::Celda(r, kCol53Metodo));
    const QString evento = core::Celda(r, kCol53NumeroEvento).trimmed();
    ColumnasTransferencia t;
    QVariant moma, otraTra;
    // For emissions nothing is read from the transfer cells: the modality and the description are
    // stored as null, and the provider and address columns take the initial values of t.
    if (columnas > 10) {
      moma = core::Nulo_Si_Vacio(Texto_Completo_Para_Guardar(core::Celda(r, kCol53Modalidad), 149));
      t = Columnas_Transferencia(core::Celda(r, kCol53Proveedor), core::Celda(r, kCol53Domicilio));
      if (otra) otraTra = core::Nulo_Si_Vacio(core::Celda(r, kCol53OtraTransferencia).trimmed());
    }
    alta.Execute({clave, numero, destino, core::Celda(r, kCol53Material).trimmed(),
                  core::Celda(r, kCol53Cas).trimmed(),
                  core::Numero_O_Cero(core::Celda(r, kCol53Cantidad), QStringLiteral("Cantidad")), unidad,
                  core::Nulo_Si_Vacio(metodo.clave), core::Nulo_Si_Vacio(metodo.texto),
                  core::Valor_Numero(evento, QStringLiteral("Número de eventos")),
                  core::Nulo_Si_Vacio(Texto_Completo_Para_Guardar(core::Celda(r, kCol53ClaveEvento), 99)),
                  core::Nulo_Si_Vacio(Texto_Completo_Para_Guardar(core::Celda(r, kCol53CausaEvento), 99)),
                  moma, t.nombre, t.autorizacion, t.domicilio, t.estado, t.pais, otraTra});
  }
  transaccion.Commit();
}

std::vector<Renglon53> Lee_Eventos(db::Database& base, const QString& clave, const QString& categoria,
                                   const QString& destino) {
  const int columnas = Columnas53(categoria, destino);
  std::vector<Renglon53> renglones;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT eacc_noma, eacc_cas, eacc_emic, eacc_emiu, eacc_mest, eacc_otro_om, eacc_no_even, "
          "eacc_even, eacc_caus_even, eacc_moma, eacc_tnom, eacc_tnum, eacc_domi, eacc_enfe, eacc_pais, "
          "eacc_otra_tra FROM ECACCI WHERE eacc_tipo = ? AND eacc_clve_sis = ? ORDER BY eacc_clve"),
      {destino, clave}, db::dbOpenSnapshot);
  // Each substance and unit is looked up once: two queries a row made a large table open slowly.
  core::Busqueda_Repetida sustancia(base, QStringLiteral("SELECT ctsu_nsdc FROM CATSUS WHERE ctsu_cas = ?"));
  const core::CatalogoUnidades unidades(base);
  for (; !rs.Eof(); rs.MoveNext()) {
    auto campo = [&rs](int i) { return Texto_Campo(rs.Fields(i).Value()); };
    Renglon53 r(columnas);
    r[kCol53Material] = campo(0);
    r[kCol53Cas] = campo(1);
    r[kCol53Nombre] = sustancia({r[kCol53Cas]});
    r[kCol53Cantidad] = core::Texto_Numero(rs.Fields(2).Value());
    r[kCol53Unidad] = unidades.Abreviatura(campo(3));
    r[kCol53Metodo] = Compone_Clave_Texto(campo(4), campo(5));
    r[kCol53NumeroEvento] = core::Texto_Numero(rs.Fields(6).Value());
    r[kCol53ClaveEvento] = campo(7);
    r[kCol53CausaEvento] = campo(8);
    if (columnas > 10) {
      r[kCol53Modalidad] = campo(9);
      r[kCol53Proveedor] = Compone_Clave_Texto(campo(10), campo(11));
      r[kCol53Domicilio] = Compone_Domicilio(campo(12), campo(13), campo(14));
    }
    if (columnas > 13) r[kCol53OtraTransferencia] = campo(15);
    renglones.push_back(std::move(r));
  }
  rs.Close();
  return renglones;
}

namespace {

// One stored row cut down to the values criterion 189 compares. The unit is the catalogue key as
// saved, not the abbreviation of the grid.
struct Cantidad53 {
  QString material;
  double cantidad;
  QString unidad;
};

// The rows that take part in criterion 189: a material, a quantity above 0 and a unit.
std::vector<Cantidad53> Cantidades53(db::Database& base, const QString& sql, const QVariantList& valores) {
  std::vector<Cantidad53> filas;
  db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    Cantidad53 f{Texto_Campo(rs.Fields(0).Value()), rs.Fields(1).Value().toDouble(),
                 Texto_Campo(rs.Fields(2).Value())};
    if (!f.material.isEmpty() && f.cantidad > 0 && !f.unidad.isEmpty()) filas.push_back(std::move(f));
  }
  rs.Close();
  return filas;
}

}  // namespace

QStringList Duplicados_Suelo_Transferencia53(db::Database& base, const QString& clave) {
  const auto suelo = Cantidades53(
      base,
      QStringLiteral(
          "SELECT eacc_noma, eacc_emic, eacc_emiu FROM ECACCI WHERE eacc_clve_sis = ? AND eacc_tipo = 'C' "
          "ORDER BY eacc_clve"),
      {clave});
  const auto transferencias = Cantidades53(
      base,
      QStringLiteral(
          "SELECT eacc_noma, eacc_emic, eacc_emiu FROM ECACCI WHERE eacc_clve_sis = ? AND eacc_tipo IN "
          "('D','E','F','G','K','H','I','J') ORDER BY eacc_tipo, eacc_clve"),
      {clave});
  QStringList nombres;
  // The CAS number plays no part in the match. Names repeat: two soil rows that both match three
  // transfer rows add the name six times. Quantities must be equal as doubles and units are not
  // converted, so 1000 g and 1 kg do not match.
  for (const Cantidad53& s : suelo)
    for (const Cantidad53& t : transferencias)
      // The database ignores letter case; the criterion does not.
      if (t.material == s.material && t.cantidad == s.cantidad && t.unidad == s.unidad) nombres << t.material;
  return nombres;
}

QString Mensaje_Criterio189(const QString& mensaje, const QStringList& nombres) {
  // QString::replace changes the string in place, hence the copy. Every occurrence of the word is
  // extended, and a message without it comes back unchanged, without the names. For names A and B
  // the word becomes "contaminantes: A, B".
  QString m = mensaje;
  return m.replace(QStringLiteral("contaminantes"),
                   QStringLiteral("contaminantes: ") + nombres.join(QStringLiteral(", ")));
}

int Proveedores_Incompletos53(db::Database& base, const QString& clave) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT eacc_tnom, eacc_tnum, eacc_pais, eacc_enfe, eacc_domi FROM ECACCI WHERE eacc_clve_sis = ? "
          "AND eacc_tipo IN ('F','G','K','H','J')"),
      {clave}, db::dbOpenSnapshot);
  int incompletos = 0;
  for (; !rs.Eof(); rs.MoveNext()) {
    // The first short field ends the scan, so a row counts once however many are short: four
    // characters fail, five pass. The result counts rows, not distinct providers.
    for (int i = 0; i < 5; ++i)
      if (Texto_Campo(rs.Fields(i).Value()).size() < 5) {
        ++incompletos;
        break;
      }
  }
  rs.Close();
  return incompletos;
}

bool Tiene_Eventos53(db::Database& base, const QString& clave) {
  // Selects the key itself: a matching row returns the key that was asked for, so an empty result
  // means no row. This needs a clave that is not empty.
  return !Texto_Primer_Valor(
              base, QStringLiteral("SELECT eacc_clve_sis FROM ECACCI WHERE eacc_clve_sis = ? LIMIT 1"),
              {clave})
              .isEmpty();
}

QString Aviso_Criterio194(db::Database& base, const QString& clave) {
  const bool conEventos = Tiene_Eventos53(base, clave);
  // This first call runs for an empty table too, with an empty result; the result "1" follows only
  // when it returned a text and the table has rows.
  const QString respuesta = core::Registra_Resultado_Criterio(194, QString());
  if (respuesta.isEmpty() || !conEventos) return {};
  // Keeps what comes before the first '$': "Texto$otro" gives "Texto", and a text without '$' is
  // kept whole.
  const QString mensaje = respuesta.section(u'$', 0, 0);
  core::Registra_Resultado_Criterio(194, QStringLiteral("1"));
  core::Actualiza_Mensaje_Criterio(194, mensaje);
  return mensaje;
}

}  // namespace zqv::sec5
