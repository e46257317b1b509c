/*
 * Reads drawings through their fixed layout, in which a process box is followed by thirteen
 * companion nodes, and turns what it finds into pre-save checks, counters and verification
 * results. The first two checks take one drawing each, the second comparing its numbers with
 * DESCPRO. Cuenta_Simbolos runs once per diagram on one shared ConteoDiagramas, which must be
 * complete before Evalua_Criterios_Recorrido judges it, since criterion 21 compares totals.
 * Criterion 24 looks only at stored rows, so it reflects the diagrams as last saved. Results are
 * written through Prueba and Registra, and the notices go back as a list.
 */
#include "sections/sec1/diagrama/ChequeosDiagrama.h"

#include "core/Busquedas.h"
#include "core/Criterios.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sections/sec1/diagrama/Diagrama.h"

namespace zqv::diagrama {

namespace {

const QString kTitulo = QStringLiteral("Diagrama");

bool Hay_Renglones(const QString& sql, const QVariantList& valores) {
  return core::Hay_Filas(core::G().gdbBase, sql, valores);
}

// The criterion's message when the report has a row for it; nothing when it has none.
std::optional<QString> Prueba(short criterio) {
  // An empty result makes this call a question. The part of the answer before the first '$' is the
  // message, so "abc$1" gives "abc". Callers that get nullopt record nothing and give no notice.
  const QString r = core::Registra_Resultado_Criterio(criterio, QString());
  if (r.isEmpty()) return std::nullopt;
  return r.section(QLatin1Char('$'), 0, 0);
}

void Registra(short criterio, const QString& resultado, const QString& mensaje) {
  core::Registra_Resultado_Criterio(criterio, resultado);
  core::Actualiza_Mensaje_Criterio(criterio, mensaje);
}

}  // namespace

// Node indices start at 1. The first gap found settles the answer, and a text of blanks counts as
// missing because both texts are trimmed.
bool Revisa_Nodos_Incompletos(const Diagrama& d) {
  for (int b = 1; b <= d.Count(); ++b) {
    const Nodo& n = d.Node(b);
    if (n.tag != QLatin1String("Proceso")) continue;
    if (n.text.trimmed().isEmpty()) return true;
    // A group cut short has no label: its number is missing as well.
    if (b + kDesplazamientoEtiqueta > d.Count()) return true;
    if (d.Node(b + kDesplazamientoEtiqueta).text.trimmed().isEmpty()) return true;
  }
  return false;
}

QString Revisa_Numeros_Otros_Diagramas(const Diagrama& d, std::optional<int> excluido) {
  QString sql = QStringLiteral("SELECT 1 FROM DESCPRO WHERE depro_clve_sis = ? AND depro_subn = ?");
  // The NULL test is needed because in SQL a comparison with NULL is not true: without it, a
  // number held by a row that has no diagram would go unnoticed.
  if (excluido) sql += QStringLiteral(" AND (depro_diag IS NULL OR depro_diag <> ?)");
  QString lista;
  // The bound skips a box whose group is too short to reach its label, so the label can be read
  // without a further test.
  for (int b = 1; b + kDesplazamientoEtiqueta <= d.Count(); ++b) {
    if (d.Node(b).tag != QLatin1String("Proceso")) continue;
    const QString numero = d.Node(b + kDesplazamientoEtiqueta).text.trimmed();
    QVariantList valores{core::Clave_Reporte(), numero};
    if (excluido) valores << *excluido;
    if (Hay_Renglones(sql, valores)) lista += core::kSaltoLinea + QLatin1Char('-') + numero;
  }
  return lista;
}

// Symbol counters rise once per process, the hazardous and arrow ones at most once per diagram.
// Three boxes that each show an input and a waste symbol add 3 to insumos but 1 to
// diagramasResiduosPeligrosos.
void Cuenta_Simbolos(const Diagrama& d, const QString& numero, ConteoDiagramas& c) {
  bool residuos = false, transferencia = false, flecha = false;
  auto visible = [&](int i) { return i <= d.Count() && !d.Node(i).hidden; };
  for (int b = 1; b <= d.Count(); ++b) {
    const Nodo& caja = d.Node(b);
    if (caja.tag != QLatin1String("Proceso")) continue;
    // The offsets follow the order in which Construye_Grupo adds nodes: b+1 to b+9 are the
    // indicators, b+10 the label and b+11 to b+13 the transfer boxes. Reordering them there
    // changes what is counted here.
    if (visible(b + 1)) ++c.insumos;
    if (visible(b + 2)) ++c.combustible;
    if (visible(b + 3)) ++c.usoAgua;
    if (visible(b + 6)) residuos = true;
    if (visible(b + 9)) ++c.aguaResidual;
    if (visible(b + 11)) transferencia = true;
    if (visible(b + 13)) ++c.transferenciasAgua;
    // A storage process counts as hazardous waste by its name alone, even with the symbol hidden.
    // Lower-casing makes capitals irrelevant, and the phrase may stand anywhere in the name.
    if (caja.text.trimmed().toLower().contains(QLatin1String("almacenamiento de residuos peligrosos")))
      residuos = true;
    // A box carries thirteen links of its own; one or two more are the arrows the user drew.
    const int enlaces = d.LinkCount(caja);
    if (!caja.hidden && (enlaces == 14 || enlaces == 15)) flecha = true;
  }
  // Counted even when the number is blank, so such a diagram without an arrow still fails
  // criterion 21 although the list cannot name it.
  ++c.recorridos;
  if (flecha)
    ++c.diagramasConFlecha;
  else if (!numero.trimmed().isEmpty())
    c.sinFlecha << numero.trimmed();
  if (residuos) ++c.diagramasResiduosPeligrosos;
  if (transferencia) ++c.diagramasTransferenciaPeligrosos;
}

std::vector<Aviso> Evalua_Criterios_Recorrido(const ConteoDiagramas& c, int ultimoGuardado,
                                              const QString& actividad, bool avisosTablas) {
  std::vector<Aviso> avisos;
  const QVariantList reporte{core::Clave_Reporte()};

  // Criterion 23: hazardous waste drawn somewhere and transferred somewhere, over the report.
  QString aviso;
  // Asks the stored transfers, not the drawn ones. The answer only decides whether the table 4.1
  // reminder is added; the result of criterion 23 depends on the counters.
  const bool hayTransferencias =
      Hay_Renglones(QStringLiteral("SELECT 1 FROM TRANREPE WHERE trrp_clve_sis = ?"), reporte);
  if (c.diagramasResiduosPeligrosos > 0 && !hayTransferencias)
    aviso = QStringLiteral(
                "Se han detectado símbolo(s) de Generación de residuos peligrosos o actividad(es) de "
                "Almacenamiento de residuos peligrosos, reportar en tabla 4.1") +
            core::kSaltoLinea;
  if (c.diagramasResiduosPeligrosos > 0 || c.diagramasTransferenciaPeligrosos > 0) {
    if (const auto mensaje = Prueba(23)) {
      // At least one counter is positive here, so a zero means one half is missing: 2 and 0 record
      // "0", while 1 and 3 record "1". The waste and the transfer may be in different diagrams.
      if (c.diagramasResiduosPeligrosos == 0 || c.diagramasTransferenciaPeligrosos == 0) {
        Registra(23, QStringLiteral("0"), *mensaje);
        avisos.push_back({aviso + *mensaje, kTitulo});
      } else {
        Registra(23, QStringLiteral("1"), core::kCriterioCorrecto);
      }
    }
  } else {
    Registra(23, QStringLiteral("1"),
             QStringLiteral("No existen generaciones y transferencias de RP en diagrama(s)"));
  }

  // Criterion 27: water used is discharged or transferred, unless the activity consumes it.
  if (c.usoAgua > 0) {
    if (const auto mensaje = Prueba(27)) {
      static const QStringList kActividades = {
          QStringLiteral("5M"), QStringLiteral("5T"), QStringLiteral("5V"), QStringLiteral("5I"),
          QStringLiteral("5H"), QStringLiteral("QV"), QStringLiteral("MB"), QStringLiteral("55"),
          QStringLiteral("56"), QStringLiteral("57"), QStringLiteral("N2"), QStringLiteral("N3")};
      // One outlet anywhere in the report is enough: usoAgua 4, aguaResidual 0 and
      // transferenciasAgua 1 pass.
      if (kActividades.contains(actividad) || c.aguaResidual > 0 || c.transferenciasAgua > 0) {
        Registra(27, QStringLiteral("1"), core::kCriterioCorrecto);
      } else {
        Registra(27, QStringLiteral("0"), *mensaje);
        avisos.push_back({*mensaje, kTitulo});
      }
    }
  } else {
    Registra(27, QStringLiteral("1"), QStringLiteral("No existen descargas de agua en diagrama"));
  }

  // Inputs drawn call for table 1.2; the box repeats what was said about table 4.1.
  if (avisosTablas && c.insumos > 0 &&
      !Hay_Renglones(QStringLiteral("SELECT 1 FROM MATPRI WHERE mapri_clve_sis = ?"), reporte)) {
    // Appends, while the fuel notice below assigns afresh. When waste and transfer are both drawn
    // but TRANREPE is empty, criterion 23 passes without a notice and the table 4.1 line first
    // appears here.
    aviso += QStringLiteral("Se han detectado símbolo(s) de Entrada de insumo, reportar en tabla 1.2") +
             core::kSaltoLinea;
    avisos.push_back({aviso, kTitulo});
  }
  // Fuel drawn calls for table 1.4.1 (areas other than external electricity).
  if (avisosTablas && c.combustible > 0 &&
      !Hay_Renglones(QStringLiteral("SELECT 1 FROM CONENER WHERE coen_clve_sis = ? AND coen_arco IN ('SA', "
                                    "'AE', 'PP')"),
                     reporte)) {
    aviso = QStringLiteral("Se han detectado símbolo(s) de Consumo de combustible, reportar en tabla 1.4.1") +
            core::kSaltoLinea;
    avisos.push_back({aviso, kTitulo});
  }

  // Criterion 21: every walked diagram has a process with a drawn arrow.
  if (const auto mensaje = Prueba(21)) {
    // With 3 diagrams walked and 2 with arrows, the numbers in sinFlecha replace "X y Y" in the
    // message. The notice is given even after a refused save; only the recording waits for a
    // stored one.
    if (c.diagramasConFlecha != c.recorridos) {
      QString texto = *mensaje;
      texto.replace(QStringLiteral("X y Y"), c.sinFlecha.join(QStringLiteral(", ")));
      avisos.push_back({texto, kTitulo});
      if (ultimoGuardado == 1) Registra(21, QStringLiteral("0"), texto);
    } else if (ultimoGuardado == 1) {
      Registra(21, QStringLiteral("1"), core::kCriterioCorrecto);
    }
  }
  return avisos;
}

bool Es_Diagrama_De_Servicios(const QString& nombre) {
  const QString n = core::Normaliza_Texto(nombre);
  // Matches stems, so plurals and both genders pass: "auxiliar" also finds "auxiliares", and
  // "administrat" finds "administrativos" and "administrativas".
  return n.contains(QLatin1String("servicio")) &&
         (n.contains(QLatin1String("auxiliar")) || n.contains(QLatin1String("general")) ||
          n.contains(QLatin1String("administrat")));
}

std::vector<Aviso> Evalua_Criterio_24() {
  bool servicios = false;
  {
    // The inner block ends the recordset's life before the criterion is written. The name test
    // runs here, not in the query, because it needs the normalised text; one match ends the walk.
    auto rs = core::G().gdbBase.OpenRecordset(
        QStringLiteral("SELECT d.diag_nomb FROM DIAGRAMA d WHERE d.diag_clve_sis = ? AND d.diag_clve IN "
                       "(SELECT COALESCE(p.depro_diag, 0) FROM DESCPRO p WHERE p.depro_clve_sis = ? AND "
                       "p.depro_comb = 'SI')"),
        {core::Clave_Reporte(), core::Clave_Reporte()}, db::dbOpenSnapshot);
    for (; !rs.Eof() && !servicios; rs.MoveNext())
      servicios = Es_Diagrama_De_Servicios(rs[QStringLiteral("diag_nomb")].toString());
  }
  std::vector<Aviso> avisos;
  if (const auto mensaje = Prueba(24)) {
    if (servicios) {
      Registra(24, QStringLiteral("1"), core::kCriterioCorrecto);
    } else {
      Registra(24, QStringLiteral("0"), *mensaje);
      avisos.push_back({*mensaje, QStringLiteral("Falta reportar")});
    }
  }
  return avisos;
}

}  // namespace zqv::diagrama
