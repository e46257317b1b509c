/*
 * Writes the HTML of the Section V tables, on emissions and transfers of pollutants, and of table
 * 6.1, on noise and vibration. A writer queries ctx.base with the report key in ctx.clave and
 * appends markup line by line to ctx.doc; no state passes from one writer to another. Where cells
 * span several rows, the child records are gathered in memory first, because a rowspan is written
 * ahead of the rows it counts. Tables 5.2 and 5.3 share one skeleton, Escribe_Destinos, and sort
 * their records into it with Fila_Destino. Values become HTML while a record is read; the printing
 * code adds them as they stand.
 */
#include "report/EscritoresSeccion5.h"

#include <QHash>
#include <QStringList>
#include <array>
#include <vector>

#include "platform/db/Recordset.h"
#include "report/ApoyoTablas.h"
#include "report/Catalogos.h"

namespace zqv::report {

namespace {

// Takes markup, not raw text: `contenido` goes in unescaped, so the callers pass it through Html,
// Html_O_Nbsp or Escapa_Html first. The result is a whole cell, which table 5.1 writes without
// further wrapping.
QString Centrada(const QString& contenido) {
  return QStringLiteral("<td><div align='center'>") + contenido + QStringLiteral("</div></td>");
}

// One block of rows in table 5.1. `columnas` is the colspan of its label. UD and UI sit beside a
// cell they share, so their labels take one column; SP and OU have no such cell and cover both
// columns themselves.
struct Categoria {
  const char* codigo;
  const char* etiqueta;
  int columnas;
};
// The order is part of the layout: Escribe_Tabla5_1 adds the rows of entries 0 and 1 to size the
// cell they share, and its loops and arrays count exactly four entries. Moving, adding or removing
// one means changing that code too. The codes are in upper case because the stored type is
// upper-cased before it is compared.
const Categoria kCategorias5_1[] = {{"UD", "Uso Directo", 1},
                                    {"UI", "Uso Indirecto", 1},
                                    {"SP", "Sustancias Producidas", 2},
                                    {"OU", "Otros Usos", 2}};

// One emission or transfer destination of tables 5.2 and 5.3, in printed order.
struct Destino {
  // Doubles as the index into `finGrupo` in Escribe_Destinos, which has four entries, so a new
  // group number needs a fifth one there.
  int grupo;  // 0 emissions, 1 hazardous, 2 special-handling, 3 urban solid waste
  // Not unique by itself: "D", for one, occurs in groups 1, 2 and 3. A record is therefore placed
  // by its group and code together.
  const char* codigo;
  // Holds accented UTF-8 text, so it has to be read with QString::fromUtf8; the codes are plain
  // ASCII and can be compared as QLatin1String.
  const char* etiqueta;
};
// The rows of a group must stay next to each other: Escribe_Destinos opens a new group cell
// wherever the group changes from one entry to the next, so a row out of place would split its
// group in two. An entry's position is also the number Fila_Destino returns and the index of its
// records in `filas`.
const Destino kDestinos[] = {
    {0, "A", "Aire"},
    {0, "B", "Agua"},
    {0, "C", "Suelo"},
    {1, "D", "Reutilización"},
    {1, "E", "Reciclado"},
    {1, "F", "Co-procesamiento"},
    {1, "G", "Tratamiento"},
    {1, "K", "Incineración"},
    {1, "H", "Disposición final"},
    {1, "I", "Alcantarillado"},
    {1, "J", "Otros (Especificar)"},
    {2, "L", "Recolección"},
    {2, "M", "Acopio"},
    {2, "N", "Almacenamiento"},
    {2, "O", "Transporte"},
    {2, "PP", "Separación"},
    {2, "D", "Reutilización"},
    {2, "E", "Reciclaje"},
    {2, "G", "Tratamiento"},
    {2, "Q", "Disposición en rellenos sanitarios"},
    {3, "L", "Recolección"},
    {3, "M", "Acopio"},
    {3, "N", "Almacenamiento"},
    {3, "O", "Transporte"},
    {3, "PP", "Separación"},
    {3, "R", "Estación de transferencia"},
    {3, "D", "Reutilización"},
    {3, "E", "Reciclaje"},
    {3, "G", "Tratamiento"},
    {3, "Q", "Disposición en rellenos sanitarios"},
};
// Taken from the table itself, so the loops and the `filas` arrays follow when a destination is
// added or removed.
constexpr int kNumDestinos = int(std::size(kDestinos));

// The group a stored category belongs to; -1 when none. Emissions are stored as "E" by the
// capture form; reports written by earlier releases may hold "EMI".
int Grupo_De(const QVariant& categoria) {
  // Trimming and upper-casing come before the comparison, so " rme" and "RME" both give group 2.
  const QString c = Texto_Valor(categoria).trimmed().toUpper();
  if (c == QLatin1String("E") || c == QLatin1String("EMI")) return 0;
  if (c == QLatin1String("RP")) return 1;
  if (c == QLatin1String("RME")) return 2;
  if (c == QLatin1String("RSU")) return 3;
  // An empty category and an unknown one both end here. Fila_Destino needs to tell them apart, so
  // it looks at the text again.
  return -1;
}

// The printed row of a record: its category and destination code together. A record without a
// category (the accidents table stores none) goes to the first destination with its code, so it
// is printed once. Separation is stored as "PP"; earlier releases wrote "P".
int Fila_Destino(const QVariant& categoria, const QVariant& tipo, bool sinCategoriaPorCodigo) {
  QString codigo = Texto_Valor(tipo).trimmed().toUpper();
  if (codigo == QLatin1String("P")) codigo = QStringLiteral("PP");
  // Without a destination code there is no row to choose, whatever the category says; the callers
  // skip the record on -1.
  if (codigo.isEmpty()) return -1;
  const int grupo = Grupo_De(categoria);
  // A missing group is forgiven only when the caller allows it and the category is really blank. A
  // category that is filled in but unknown, such as "XX", is refused even with the flag set, so
  // that it does not land in a group it never named.
  if (grupo < 0 && !(sinCategoriaPorCodigo && Texto_Valor(categoria).trimmed().isEmpty())) return -1;
  // With a known group both parts must match: "RME" with "D" gives row 16 and "RSU" with "D" gives
  // row 26. Without a group the first entry with that code wins, so "D" alone gives row 3, in the
  // hazardous group, and "L" alone gives row 11. The order of kDestinos therefore decides where
  // records without a category go.
  for (int i = 0; i < kNumDestinos; ++i)
    if ((grupo < 0 || kDestinos[i].grupo == grupo) && codigo == QLatin1String(kDestinos[i].codigo)) return i;
  // Reached when the code does not belong to the group, for example category "E" with type "D":
  // the emissions group has only A, B and C.
  return -1;
}

// Joins the estimation method's key and its free-text specification with a colon. The two flags
// keep the differences between the tables: 5.2 asks for a non-breaking space when the key is
// missing and tests the specification for null; 5.3 takes the key through Html and tests the
// specification for empty text.
QString Metodo(const QVariant& clave, const QVariant& especificacion, bool nbspSinClave, bool vacioEsNulo) {
  QString texto = nbspSinClave ? Html_O_Nbsp(clave) : Html(clave);
  // The choice shows when a specification is stored as an empty string: tested for null it counts
  // as present and adds a colon with nothing after it, tested for empty text it adds nothing.
  const bool hay = vacioEsNulo ? !Texto_Valor(especificacion).isEmpty() : !especificacion.isNull();
  if (hay) texto += QLatin1Char(':') + Html(especificacion);
  return texto;
}

// Builds the "name:number" cell of the service company. The number is tested for null only, so a
// number stored as an empty string still adds the colon, while a null one leaves the name alone.
QString Prestador(const QVariant& nombre, const QVariant& numero) {
  QString texto = Html_O_Nbsp(nombre);
  if (!numero.isNull()) texto += QLatin1Char(':') + Html(numero);
  return texto;
}

// Builds the address cell from the parts that have text. With an address "X", no state and a
// country "Y" it gives "Domicilio:X, País:Y". A part of nothing but blanks counts as missing and
// takes its label and comma with it.
QString DomicilioEscritoresSeccion5(const QVariant& domicilio, const QVariant& estado, const QVariant& pais) {
  QStringList partes;
  // Only the value is escaped; the label is a literal of this file and is read as UTF-8 because of
  // the accent in "País:".
  const auto parte = [&](const char* rotulo, const QVariant& v) {
    const QString t = Texto_Valor(v).trimmed();
    if (!t.isEmpty()) partes << QString::fromUtf8(rotulo) + Escapa_Html(t);
  };
  parte("Domicilio:", domicilio);
  parte("Estado:", estado);
  parte("País:", pais);
  // With no part left the cell still gets a non-breaking space, so it is not written empty.
  return partes.isEmpty() ? QStringLiteral("&nbsp;") : partes.join(QStringLiteral(", "));
}

// The skeleton of tables 5.2 and 5.3: thirty destination rows in four groups, each followed by
// the report's records for it. `filas` holds each record's cells, by destination.
void Escribe_Destinos(DocumentoReporte& doc, const std::array<std::vector<QStringList>, kNumDestinos>& filas,
                      const std::array<const char*, 4>& finGrupo, bool rowspanSinRegistros, int columnas) {
  // Walks the destinations in printed order and opens one table row for each, with or without
  // records. The columns are the group cell, the destination cell and then the record's cells.
  for (int i = 0; i < kNumDestinos; ++i) {
    const Destino& d = kDestinos[i];
    doc.Linea(QStringLiteral("<tr>"));
    // True for the first row of each group. The test for i == 0 must come first, since kDestinos[i
    // - 1] would otherwise read before the start of the array.
    if (i == 0 || kDestinos[i - 1].grupo != d.grupo) {
      // Adds up the rows the group will really take; a destination without records still prints
      // one. With no records for air, three for water and none for soil, the emissions cell spans
      // 1 + 3 + 1 = 5 rows. A count that differs from the rows written below would shift the
      // columns of the rows that follow.
      qsizetype span = 0;
      for (int j = i; j < kNumDestinos && kDestinos[j].grupo == d.grupo; ++j)
        span += std::max<qsizetype>(1, qsizetype(filas[j].size()));
      // The rowspan attribute is left open here on purpose: the `finGrupo` text begins with the
      // closing quote and bracket, as in "'> Emisiones:</td>". Any new text passed in must begin
      // the same way.
      doc.Linea(QStringLiteral("<td width='95' rowspan='%1").arg(span) + QString::fromUtf8(finGrupo[d.grupo]));
    }
    const auto& suyas = filas[i];
    const QString etiqueta = QString::fromUtf8(d.etiqueta);
    if (suyas.empty()) {
      // Both forms of the cell lay out alike, as one row is the default span; the flag only
      // chooses which markup each table writes.
      doc.Linea((rowspanSinRegistros ? QStringLiteral("<td rowspan='1'>") : QStringLiteral("<td>")) + etiqueta +
                QStringLiteral("</td>"));
      // `columnas` must equal the number of cells in a record of the calling table, 10 for 5.2 and
      // 12 for 5.3, or the blank rows would not line up with the filled ones.
      for (int c = 0; c < columnas; ++c) doc.Linea(QStringLiteral("<td>&nbsp;</td>"));
      doc.Linea(QStringLiteral("</tr>"));
      continue;
    }
    doc.Linea(QStringLiteral("<td rowspan='%1'>").arg(suyas.size()) + etiqueta + QStringLiteral("</td>"));
    // The first record continues the row that already holds the group and destination cells; the
    // later ones open their own and leave those cells to the rowspan.
    for (size_t r = 0; r < suyas.size(); ++r) {
      if (r > 0) doc.Linea(QStringLiteral("<tr>"));
      const QStringList& celdas = suyas[r];
      // The row is closed along with its last cell, so a record must have at least one cell: with
      // an empty list its row would stay open. The cells are added without escaping, because the
      // callers have done that already.
      for (qsizetype c = 0; c < celdas.size(); ++c)
        doc.Linea(QStringLiteral("<td>") + celdas[c] +
                  (c + 1 < celdas.size() ? QStringLiteral("</td>") : QStringLiteral("</td></tr>")));
    }
  }
}

}  // namespace

// Prints the section heading and table 5.1. The work is done in three steps: read the codes and
// substances of all materials into maps, sort the materials into the four categories, then print
// with the spans known. Unlike the other writers here, it does all this in a function handed to
// Con_Aviso.
void Escribe_Tabla5_1(ContextoReporte& ctx) {
  Con_Aviso(ctx, QString(), [&] {
    DocumentoReporte& doc = ctx.doc;
    doc.Linea(QStringLiteral("<p align='center'><strong>&nbsp;</strong></p>"));
    doc.Linea(QStringLiteral(
        "<p align='center'><strong>SECCI&Oacute;N V. EMISIONES Y TRANSFERENCIA DE CONTAMINANTES </strong></p>"));
    doc.Linea(QStringLiteral("<p align='center'><strong>&nbsp; </strong></p>"));
    doc.Linea(QStringLiteral(
        "<p align='justify'>En esta secci&oacute;n se registrar&aacute; la informaci&oacute;n de emisiones y "
        "transferencia de contaminantes de las sustancias ZOLP, puras o contenidas en materiales, as&iacute; como "
        "su prevenci&oacute;n y control, desglosada por sustancia en cada lugar donde se presente (insumos, "
        "f&oacute;rmulas, residuos, descargas de aguas residuales a cuerpos de agua nacionales y gases emitidos a "
        "la atm&oacute;sfera). La tabla 5.5 s&oacute;lo ser&aacute; llenada por los prestadores de servicios de "
        "manejo de residuos o de descargas de aguas residuales que recibieron sustancias.</p>"));
    doc.Linea(QStringLiteral(
        "<p align='justify'>Para esta secci&oacute;n requerir&aacute; consultar el listado de sustancias publicado "
        "por la autoridad estatal, o el art&iacute;culo transitorio del reglamento del Tarnesco, as&iacute; como "
        "las hojas de seguridad de los insumos y productos del establecimiento.</p>"));
    doc.Linea(QStringLiteral(
        "<p align='justify'><strong>5.1 USO, PRODUCCI&Oacute;N Y/O COMERCIALIZACI&Oacute;N DE SUSTANCIAS ZOLP EN "
        "EL ESTABLECIMIENTO. </strong>Esta Tabla ser&aacute; llenada por los establecimientos que utilicen, "
        "produzcan o comercialicen sustancias sujetas a reporte para el Tarnesco. </p>"));
    doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
    // The two header rows fix a layout of nine columns: two for the activity, one for the
    // material, one for its codes, three for the substance, then amount and unit. The data rows
    // below must add up to the same nine.
    Escribe_Fila(doc, {"<td colspan='2' rowspan='2'><p align='center'>Actividad Sustantiva </p></td>",
                       "<td width='220' rowspan='2'><p align='center'>Nombre del material que contiene la sustancia "
                       "<span class='Estilo3'>1</span> </p></td>",
                       "<td width='67' rowspan='2'><p align='center'>Clave de la modalidad <span class='Estilo3'>2 "
                       "</span></p></td>",
                       "<td colspan='3'><p align='center'>Sustancias ZOLP contenidas </p></td>",
                       "<td width='109' rowspan='2'><p align='center'>Cantidad anual <span class='Estilo3'>4 "
                       "</span></p>",
                       "</td>",
                       "<td width='104' rowspan='2'><p align='center'>Unidad <span class='Estilo3'>5 "
                       "</span></p></td>"});
    Escribe_Fila(doc, {"<td width='109'><div align='center'>Nombre de la sustancia <span "
                       "class='Estilo3'>3</span></div></td>",
                       "<td width='104'><div align='center'>Clave o N&deg; CAS <span class='Estilo3'>3 "
                       "</span></div></td>",
                       "<td width='134'><div align='center'>% peso de la sustancia</div></td>"});

    const Unidades unidades(ctx.base);
    // Key that ties a material to its child rows: type "UD" and number 12 give "ud", the separator
    // 0x1f and "12". Folding the case lets "ud" in one table meet "UD" in another. The separator
    // keeps the type and the number apart, so that a type ending in a digit cannot run into the
    // number.
    const auto claveMaterial = [](const QVariant& tima, qint64 numero) {
      return Texto_Valor(tima).toCaseFolded() + QChar(0x1f) + QString::number(numero);
    };
    // Handling codes and substances of every material, each read once.
    QHash<QString, QStringList> codigos;
    {
      auto rs = ctx.base.OpenRecordset(
          QStringLiteral("SELECT masu_clve_tima, masu_clve_insu, masu_abre, masu_otro FROM MANESUST WHERE "
                         "masu_clve_sis = ? ORDER BY rowid"),
          {ctx.clave}, db::dbOpenSnapshot);
      for (; !rs.Eof(); rs.MoveNext()) {
        qint64 n = 0;
        // A row whose number cannot be read has no material to belong to, so it is passed over
        // instead of being filed under number 0.
        if (!Lee_Entero(rs["masu_clve_insu"], &n)) continue;
        QString codigo = Texto_Valor(rs["masu_abre"]);
        const QString otro = Texto_Valor(rs["masu_otro"]);
        if (!otro.isEmpty()) codigo += QLatin1Char(':') + otro;
        // The key and its free text are joined first and escaped together, once. The codes collect
        // in rowid order, and operator[] creates the list for a material's first code.
        codigos[claveMaterial(rs["masu_clve_tima"], n)].append(Escapa_Html(codigo));
      }
      rs.Close();
    }
    QHash<QString, std::vector<QStringList>> sustancias;
    {
      // The left join keeps substances that are not in CATSUS; their name is then null. It counts
      // on one CATSUS row per CAS number, as a second one would return the same record twice.
      auto rs = ctx.base.OpenRecordset(
          QStringLiteral("SELECT i.idsu_clve_tima, i.idsu_clve_insu, i.idsu_cas, i.idsu_peso, i.idsu_cant, "
                         "i.idsu_unid, s.ctsu_nsdc FROM IDENSUST i LEFT JOIN CATSUS s ON s.ctsu_cas = i.idsu_cas "
                         "WHERE i.idsu_clve_sis = ? ORDER BY i.rowid"),
          {ctx.clave}, db::dbOpenSnapshot);
      for (; !rs.Eof(); rs.MoveNext()) {
        qint64 n = 0;
        if (!Lee_Entero(rs["idsu_clve_insu"], &n)) continue;
        // The five cells follow the header: name, CAS, weight percentage, amount and unit. They
        // are stored as finished cells with their tags, so the printing loop writes them as they
        // are.
        sustancias[claveMaterial(rs["idsu_clve_tima"], n)].push_back(
            {Centrada(Html(rs["ctsu_nsdc"])), Centrada(Html(rs["idsu_cas"])), Centrada(Html_O_Nbsp(rs["idsu_peso"])),
             Centrada(Html_O_Nbsp(rs["idsu_cant"])), Centrada(Escapa_Html(unidades.Abreviatura(rs["idsu_unid"])))});
      }
      rs.Close();
    }
    struct Material {
      QString nombre, codigos;
      // Points into the `sustancias` map or at the shared empty list, never null. The map must
      // therefore not be changed once the materials have been collected, as that could move the
      // vectors pointed to.
      const std::vector<QStringList>* sustancias;
    };
    std::array<std::vector<Material>, 4> materiales;
    {
      static const std::vector<QStringList> kNinguna;
      auto rs = ctx.base.OpenRecordset(
          QStringLiteral("SELECT insu_tima, insu_clve, insu_noin FROM INSUZOLP WHERE insu_clve_sis = ? ORDER BY "
                         "rowid"),
          {ctx.clave}, db::dbOpenSnapshot);
      for (; !rs.Eof(); rs.MoveNext()) {
        // The stored type is upper-cased to match the codes of kCategorias5_1. The codes are all
        // different, so a material enters one category at most; a type outside the four is left
        // out of the table.
        const QString tima = Texto_Valor(rs["insu_tima"]).toUpper();
        for (int c = 0; c < 4; ++c) {
          if (tima != QLatin1String(kCategorias5_1[c].codigo)) continue;
          qint64 n = 0;
          // A material with an unreadable number is still printed, but without codes or
          // substances. Checking `conNumero` keeps it from picking up the children filed under
          // whatever number `n` then holds.
          const bool conNumero = Lee_Entero(rs["insu_clve"], &n);
          const QString clave = claveMaterial(rs["insu_tima"], n);
          const auto it = sustancias.constFind(clave);
          materiales[c].push_back({Html_O_Nbsp(rs["insu_noin"]), conNumero ? Une_Items(codigos.value(clave)) : QString(),
                                   conNumero && it != sustancias.constEnd() ? &*it : &kNinguna});
        }
      }
      rs.Close();
    }
    // Spans count the rows written: a material without substances still takes a row.
    std::array<qsizetype, 4> filas{};
    // Both the printing of the spans and the row loop depend on these totals. If UD has one
    // material with three substances and another with none, it takes 3 + 1 = 4 rows; an empty UI
    // still takes 1, and the cell they share spans 5.
    for (int c = 0; c < 4; ++c) {
      for (const Material& m : materiales[c]) filas[c] += std::max<qsizetype>(1, qsizetype(m.sustancias->size()));
      filas[c] = std::max<qsizetype>(1, filas[c]);
    }
    bool primeraFila = true;
    for (int c = 0; c < 4; ++c) {
      const Categoria& cat = kCategorias5_1[c];
      doc.Linea(QStringLiteral("<tr>"));
      // The shared cell is written once, in the first row of UD, and reaches down over the UI rows
      // as well. SP and OU come after it and use their two-column labels in its place.
      if (primeraFila) {
        doc.Linea(QStringLiteral("<td width='128' rowspan='%1'>Sustancias usadas en proceso </td>")
                      .arg(filas[0] + filas[1]));
        primeraFila = false;
      }
      doc.Linea(QStringLiteral("<td colspan='%1' rowspan='%2'>").arg(cat.columnas).arg(filas[c]) +
                QString::fromUtf8(cat.etiqueta) + QStringLiteral("<span class='Estilo3'>9</span> </td>"));
      // A category without materials prints a single row: seven blank cells fill the nine columns
      // left after the activity. Its span was raised to 1 above, which agrees with that row.
      if (materiales[c].empty()) {
        for (int i = 0; i < 7; ++i) doc.Linea(QStringLiteral("<td>&nbsp;</td>"));
        doc.Linea(QStringLiteral("</tr>"));
        continue;
      }
      // The first material goes on in the row that already holds the category label; the later
      // ones must open a row of their own. Each material leaves its last row closed, hence the
      // reset at the end of the loop.
      bool filaAbierta = true;
      for (const Material& m : materiales[c]) {
        if (!filaAbierta) doc.Linea(QStringLiteral("<tr>"));
        // The same formula as in the totals above. The two have to change together, or the
        // category's span and the sum of its materials' spans would disagree.
        const qsizetype n = std::max<qsizetype>(1, qsizetype(m.sustancias->size()));
        doc.Linea(QStringLiteral("<td rowspan='%1'>").arg(n) + m.nombre + QStringLiteral("</td>"));
        doc.Linea(QStringLiteral("<td rowspan='%1'><div align='center'>").arg(n) + m.codigos +
                  QStringLiteral("</div></td>"));
        // The loop below closes a row for each substance and does not run for an empty list, so
        // the row is closed here.
        if (m.sustancias->empty()) doc.Linea(QStringLiteral("</tr>"));
        for (size_t s = 0; s < m.sustancias->size(); ++s) {
          if (s > 0) doc.Linea(QStringLiteral("<tr>"));
          for (const QString& celda : (*m.sustancias)[s]) doc.Linea(celda);
          doc.Linea(QStringLiteral("</tr>"));
        }
        filaAbierta = false;
      }
    }
    doc.Linea(QStringLiteral("</table>"));
    doc.Linea(QStringLiteral("<table width='1166'><tr><td>"));
    Escribe_Notas(
        doc, kNotaJustificada,
        {"1 Indicar el nombre general del insumo o material que contiene sustancias ZOLP; si se trata de una "
         "sustancia pura, anotar NA en esta columna y el nombre de la sustancia en la columna "
         "correspondiente.",
         "2 Las claves del manejo de las sustancias correspondientes a las actividades donde se encuentran "
         "(ver "
         "puntos 6,7,8, y 9). ",
         "3 Nombre y clave o N&deg; CAS de la sustancia que se encuentra en el listado establecido por el "
         "Estado o "
         "la KAMBIROT. Cuando no se tenga clave indicar S/C. ",
         "4 Cantidad anual de la sustancia pura o contenida en el insumo, residuo o material. ",
         "5 La cantidad anual se reportar&aacute; en unidades de masa: mg/a&ntilde;o, g/a&ntilde;o, "
         "kg/a&ntilde;o, "
         "t/a&ntilde;o (toneladas m&eacute;tricas) o lb/a&ntilde;o.",
         "6 Sustancias usadas en proceso de manera directa: importada y utilizada como materia prima (IM), "
         "materia "
         "prima pura (MP), componente de la materia prima (CM), reactivo (RE), otro (OT), "
         "especific&aacute;ndolo.",
         "7 Sustancias usadas en proceso de manera indirecta: como catalizador (CA), solvente (SO), "
         "amortiguador "
         "(BU), refrigerante (RF), lubricante (LU), desengrasante (DE), limpiador (LM), para tratamiento de "
         "residuos (TR), otro (OT), especific&aacute;ndolo. Puede indicar m&aacute;s de una clave.",
         "8 Sustancias producidas: como parte de la producci&oacute;n principal del establecimiento (PP), "
         "usada y "
         "procesada en el sitio (UP), vendida o distribuida (VD), subproducto (SP), impureza en el producto "
         "o "
         "subproducto (IM), otro (OT), especific&aacute;ndolo. Puede indicar m&aacute;s de una clave.",
         "9 Otros usos: importada para su venta directa (IV), s&oacute;lo envasada para su venta o "
         "distribuci&oacute;n (EV), usada en envases o embalajes (EM), usada en los servicios auxiliares "
         "(SA), "
         "otro (OT), especific&aacute;ndolo. Puede indicar m&aacute;s de una clave."},
        "</p>");
    doc.Linea(QStringLiteral("</td></tr></table>"));
  });
}

// Prints table 5.2, the emissions and transfers of normal activity. The records are first spread
// over the destination rows and only then printed, because the group cells need the counts of all
// their destinations. Escribe_Destinos prints all the destinations even when the report has no
// records.
void Escribe_Tabla5_2(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(QStringLiteral(
      "<p align='justify'><strong>5.2 EMISIONES Y TRANSFERENCIA DE SUSTANCIAS ZOLP. </strong>Esta Tabla "
      "deber&aacute; ser llenada por aquellos establecimientos que, en su actividad normal, emitieron a "
      "cualquier medio (aire, agua o suelo) y/o transfirieron sustancias en descargas de agua y en residuos "
      "durante el a&ntilde;o anterior. </p>"));
  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  Escribe_Fila(doc,
               {"<td width='132' rowspan='2' colspan='2'> <div align='center'>Emisi&oacute;n/Transferencia</div></td>",
                "<td colspan='3'> <div align='center'>Identificaci&oacute;n de sustancias listadas</div></td>",
                "<td width='69' rowspan='2'> <div align='center'>&Aacute;rea de generaci&oacute;n <span "
                "class='Estilo3'>2</span></div></td>",
                "<td colspan='3'> <div align='center'>Emisi&oacute;n o transferencia anual </div></td>",
                "<td colspan='3'> <div align='center'>Datos de empresa prestadora de servicios para manejo de "
                "residuos y aguas residuales, donde fueron transferidas las sustancias </div></td>"});
  Escribe_Fila(doc, {"<td width='112'> <div align='center'>Nombre del material que contiene la sustancia ZOLP "
                     "</div></td>",
                     "<td width='92'> <div align='center'>Nombre de la sustancia <span class='Estilo3'>1 "
                     "</span></div></td>",
                     "<td width='39'> <div align='center'>Clave o N&deg; CAS <span class='Estilo3'>1 </span></div></td>",
                     "<td width='65'> <div align='center'>Cantidad</div></td>",
                     "<td width='72'> <div align='center'>Unidad <span class='Estilo3'>3</span></div></td>",
                     "<td width='128'> <div align='center'>M&eacute;todo de estimaci&oacute;n <span "
                     "class='Estilo3'>4</span></div></td>",
                     "<td width='126'> <div align='center'>Nombre y N&deg; de Autorizaci&oacute;n <span "
                     "class='Estilo3'>5</span></div></td>",
                     "<td width='149'> <div align='center'>Modalidad de manejo<span class='Estilo3'> "
                     "6</span></div></td>",
                     "<td width='169'> <div align='center'>Domicilio, Estado y Pa&iacute;s</div></td>"});
  const Unidades unidades(ctx.base);
  // One list of records per destination, in the order of kDestinos. Records enter in rowid order,
  // and that is the order in which they are printed within a destination.
  std::array<std::vector<QStringList>, kNumDestinos> filas;
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT e.*, s.ctsu_nsdc FROM EMITRANS e LEFT JOIN CATSUS s ON s.ctsu_cas = e.emtr_cas "
                     "WHERE e.emtr_clve_sis = ? ORDER BY e.rowid"),
      {ctx.clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    // The category is compulsory here (last argument false): a record with a blank or unknown
    // category, or with a code its group lacks, gives -1 and is not printed.
    const int fila = Fila_Destino(rs["emtr_tipoET"], rs["emtr_tipo"], false);
    if (fila < 0) continue;
    // Ten cells, as many as the column count passed to Escribe_Destinos below, in the order of the
    // header: material, substance, CAS, area, amount, unit, method, company, handling and address.
    // Adding one means changing the header and that count too.
    filas[fila].push_back({Html_O_Nbsp(rs["emtr_noma"]), Html(rs["ctsu_nsdc"]), Html(rs["emtr_cas"]),
                           Html_O_Nbsp(rs["emtr_area"]), Html_O_Nbsp(rs["emtr_cant"]),
                           Escapa_Html(unidades.Abreviatura(rs["emtr_unid"])),
                           Metodo(rs["emtr_mest"], rs["emtr_otro_om"], true, false),
                           Prestador(rs["emtr_tnom"], rs["emtr_tnum"]), Html_O_Nbsp(rs["emtr_moma"]),
                           DomicilioEscritoresSeccion5(rs["emtr_domi"], rs["emtr_enfe"], rs["emtr_pais"])});
  }
  rs.Close();
  // The group texts go by group number, from 0 to 3, and each begins by closing the rowspan
  // attribute that Escribe_Destinos leaves open.
  Escribe_Destinos(doc, filas,
                   {"'> Emisiones:</td>", "'> Transferencia RP:</td>", "'> Transferencia RME:</td>",
                    "'> Transferencia RSU:</td>"},
                   true, 10);
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table width='1222'><tr><td>"));
  Escribe_Notas(
      doc, "<p class='Estilo2' style='margin:0'>",
      {"1 Nombre y clave o N&deg; CAS de la sustancia de acuerdo al listado establecido por la KAMBIROT. Cuando no "
       "se tenga clave indicar S/C.",
       "2 Indicar si la sustancia fue generada en el &aacute;rea de transporte de insumos (TI), almacenamiento de "
       "materias primas (AMP), proceso productivo (PP), almacenamiento de producto (PR), transporte de producto "
       "(TP), descarga de producto (DES), servicios auxiliares (SAX), mantenimiento (MN) u otras &aacute;reas "
       "(OA). Puede indicar m&aacute;s de una clave.",
       "3 La emisi&oacute;n o transferencia anual de la sustancia se reporta en unidades de masa anual: "
       "mg/a&ntilde;o, g/a&ntilde;o, kg/a&ntilde;o, t/a&ntilde;o o lb/a&ntilde;o.",
       "4 Anotar si el m&eacute;todo que emple&oacute; fue medici&oacute;n directa (MD), balance de materiales "
       "(BM), datos hist&oacute;ricos (DH), factores de emisi&oacute;n (FE), c&aacute;lculos de ingenier&iacute;a "
       "(CI), modelos matem&aacute;ticos (MM) u otro m&eacute;todo (OM); conserve las memorias de c&aacute;lculo "
       "y anote en la misma columna la referencia del factor o el nombre y la versi&oacute;n del modelo.",
       "5 Anote el nombre del establecimiento a donde fueron transferidas las sustancias, su n&uacute;mero de "
       "autorizaci&oacute;n y la instituci&oacute;n que la otorg&oacute;; NA cuando no aplique, ND indicando las "
       "razones en el espacio de observaciones.",
       "6 Anote la clave de la Tabla 4.10 del Instructivo para la elaboraci&oacute;n de la ZQV que corresponda a "
       "la modalidad de manejo.",
       "7 Reportar las emisiones al aire de sustancias ZOLP que no se hayan reportado en la secci&oacute;n II.",
       "8 Reportar las emisiones de sustancias ZOLP en descargas residuales a cuerpos de agua nacionales que no "
       "se hayan reportado en la secci&oacute;n III.",
       "9 Reportar las emisiones de sustancias al suelo, por ejemplo derrames o infiltraciones.",
       "10 Transferencia de una sustancia en un residuo peligroso o descarga de agua para su re&uacute;so.",
       "11 Transferencia de una sustancia en un residuo peligroso o descarga de agua para su reciclado.",
       "12 Sustancia transferida en un residuo peligroso para su co-procesamiento.",
       "13 Sustancia transferida en un residuo peligroso o descarga de agua para su tratamiento.",
       "14 Sustancia transferida en un residuo peligroso para su disposici&oacute;n final."});
  // The last note is a paragraph of its own, so the footnote cell closes cleanly.
  doc.Linea(QStringLiteral(
      "<p class='Estilo2' style='margin:0'>15 Transferencia de una sustancia ZOLP en descargas de agua al "
      "alcantarillado.</p>"));
  doc.Linea(QStringLiteral("</td></tr></table>"));
}

// Prints table 5.3, the emissions and transfers from accidents and other events. It works like
// table 5.2, with columns for the event added and with records accepted without a category, which
// Fila_Destino then places by their code alone.
void Escribe_Tabla5_3(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(QStringLiteral(
      "<p align='justify'><strong>5.3 EMISIONES O TRANSFERENCIAS DE SUSTANCIAS DERIVADAS DE ACCIDENTES, "
      "CONTINGENCIAS, FUGAS O DERRAMES, INICIO DE OPERACIONES Y PAROS PROGRAMADOS. </strong>Esta Tabla "
      "deber&aacute; ser llenada por los establecimientos que por consecuencia de accidentes, contingencias, "
      "fugas o derrames dentro del establecimiento, inicio de operaciones o paros programados emitieron o "
      "transfirieron sustancias; se reporta por evento, incluidas las quemas a cielo abierto. </p>"));
  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  Escribe_Fila(doc,
               {"<td colspan='2' rowspan='2'><p align='center'>Emisi&oacute;n / Transferencia </p></td>",
                "<td colspan='3'><p align='center'>Identificaci&oacute;n de sustancias ZOLP </p></td>",
                "<td width='84' rowspan='2'><p align='center'>Cantidad <span class='Estilo3'>2</span> </p></td>",
                "<td width='86' rowspan='2'><p align='center'>Unidad <span class='Estilo3'>2 </span></p></td>",
                "<td width='79' rowspan='2' valign='top'><p align='center'>&nbsp; </p>",
                "<p align='center'>&nbsp; </p>",
                "<p align='center'>M&eacute;todo de estimaci&oacute;n <span class='Estilo3'>3 </span></p></td>",
                "<td width='76' rowspan='2'><p align='center'>No. de evento <span class='Estilo3'>4 </span></p></td>",
                "<td width='76' rowspan='2'><p align='center'>Clave del evento <span class='Estilo3'>5 "
                "</span></p></td>",
                "<td width='56' rowspan='2'><p align='center'>Causa del evento<span class='Estilo3'> 6</span> "
                "</p></td>",
                "<td width='76' rowspan='2'><p align='center'>Modalidad de manejo <span class='Estilo3'>7 "
                "</span></p></td>",
                "<td width='123' rowspan='2' valign='top'><p align='center'>Nombre y N&deg; de autorizaci&oacute;n "
                "de empresa prestadora de servicios para manejo de residuos o aguas residuales <span "
                "class='Estilo3'>8 </span></p></td>",
                "<td width='80' rowspan='2'><p align='center'>Domicilio, Estado y Pa&iacute;s a donde fueron "
                "transferidas las sustancias </p></td>"});
  Escribe_Fila(doc, {"<td>Nombre del material que contiene la sustancia ZOLP </td>",
                     "<td>Nombre de la sustancia <span class='Estilo3'>1</span></td>",
                     "<td>Clave o N&deg; CAS <span class='Estilo3'>1 </span></td>"});
  const Unidades unidades(ctx.base);
  std::array<std::vector<QStringList>, kNumDestinos> filas;
  // The sorting matters only inside a destination, since Fila_Destino chooses the row. There the
  // type is mostly the same, so records follow their number and then their rowid; records stored
  // with the older "P" come ahead of those with "PP".
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT e.*, s.ctsu_nsdc FROM ECACCI e LEFT JOIN CATSUS s ON s.ctsu_cas = e.eacc_cas "
                     "WHERE e.eacc_clve_sis = ? ORDER BY e.eacc_tipo, e.eacc_clve, e.rowid"),
      {ctx.clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    // With the last argument true, a blank category is accepted and the first destination with the
    // code takes the record. A category that is present but unknown still drops it.
    const int fila = Fila_Destino(rs["eacc_tipoET"], rs["eacc_tipo"], true);
    if (fila < 0) continue;
    const QString cas = Texto_Valor(rs["eacc_cas"]);
    // Twelve cells, matching the count passed below. The name is null when CATSUS has no row for
    // the CAS number, so it is replaced by a non-breaking space, and so is an empty CAS. The flags
    // given to Metodo are the reverse of those in table 5.2.
    filas[fila].push_back({Html_O_Nbsp(rs["eacc_noma"]),
                           rs["ctsu_nsdc"].isNull() ? QStringLiteral("&nbsp;") : Html(rs["ctsu_nsdc"]),
                           cas.isEmpty() ? QStringLiteral("&nbsp;") : Escapa_Html(cas), Html_O_Nbsp(rs["eacc_emic"]),
                           Escapa_Html(unidades.Abreviatura(rs["eacc_emiu"])),
                           Metodo(rs["eacc_mest"], rs["eacc_otro_om"], false, true), Html_O_Nbsp(rs["eacc_no_even"]),
                           Html_O_Nbsp(rs["eacc_even"]), Html_O_Nbsp(rs["eacc_caus_even"]),
                           Html_O_Nbsp(rs["eacc_moma"]), Prestador(rs["eacc_tnom"], rs["eacc_tnum"]),
                           DomicilioEscritoresSeccion5(rs["eacc_domi"], rs["eacc_enfe"], rs["eacc_pais"])});
  }
  rs.Close();
  // The false asks for destination cells without a rowspan where there are no records; 12 is the
  // number of blank cells those rows get after the destination.
  Escribe_Destinos(doc, filas,
                   {"'> Emisiones a:</td>", "'> Transferencia RP:</td>", "'> Transferencia RME:</td>",
                    "'> Transferencia RSU:</td>"},
                   false, 12);
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table width='1227'><tr><td>"));
  Escribe_Notas(
      doc, "<p class='Estilo2' style='margin:0'>",
      {"1 Nombre y clave o N&deg; CAS de la sustancia de acuerdo al listado establecido. Cuando no se tenga clave "
       "indicar S/C.",
       "2 La emisi&oacute;n anual emitida o transferida de la sustancia se reporta en unidades de masa: "
       "mg/a&ntilde;o, g/a&ntilde;o, kg/a&ntilde;o, t/a&ntilde;o o lb/a&ntilde;o.",
       "3 Anotar si el m&eacute;todo que emple&oacute; para obtener la cantidad total anual emitida o transferida "
       "por evento fue medici&oacute;n directa (MD), balance de materiales (BM), datos hist&oacute;ricos (DH), "
       "factores de emisi&oacute;n (FE), c&aacute;lculos de ingenier&iacute;a (CI), modelos matem&aacute;ticos "
       "(MM) u otro m&eacute;todo (OM); conserve las memorias de c&aacute;lculo y anote la referencia, o el "
       "nombre y la versi&oacute;n del modelo.",
       "4 Asignar un n&uacute;mero consecutivo (1,2,3,4 ….) de identificaci&oacute;n a cada evento ocurrido en el "
       "establecimiento.",
       "5 Indicar si el evento fue explosi&oacute;n (EX), fuga (FU), incendio (IC), derrame (DE), descarga "
       "extraordinaria (DET), descarga o venteo a la atm&oacute;sfera (DVA), paro o inicio de operaciones (PI) u "
       "otro evento (OE). Una fila por evento.",
       "6 Si el origen o la causa del evento fue por &iacute;ndole humano: mantenimiento (MT), mala "
       "operaci&oacute;n (MP), mala capacitaci&oacute;n (MC), desgaste (DS), error de proceso (EP), otro (OH); "
       "si fue natural: terremoto (TR), inundaci&oacute;n (ID), hurac&aacute;n (HU), otro (ON). Puede indicar "
       "m&aacute;s de una clave.",
       "7 Anote la clave de la Tabla 4.10 del Instructivo para la elaboraci&oacute;n de la ZQV que corresponda a "
       "la modalidad de manejo. Puede indicar m&aacute;s de una clave.",
       "8 Anote el nombre y no. de autorizaci&oacute;n de la empresa prestadora de servicios; NA cuando no "
       "aplique, ND indicando las razones en el espacio de observaciones.",
       "9 Sustancia transferida para su re&uacute;so.", "10 Sustancia transferida para su reciclado.",
       "11 Sustancia transferida para su co-procesamiento.", "12 Sustancia transferida para su tratamiento.",
       "13 Sustancia transferida para su disposici&oacute;n final."},
      " </p>");
  doc.Linea(QStringLiteral("<p class='Estilo2' style='margin:0'>14 Sustancias transferidas al alcantarillado.</p>"));
  doc.Linea(QStringLiteral("</td></tr></table>"));
  doc.Linea(QStringLiteral("<p>&nbsp;</p>"));
}

namespace {

// The key of a material's child rows: its type and number, compared as the database compares.
QString Clave_Hijo(const QVariant& tipo, const QVariant& numero) {
  // A null number counts as 0 and one that cannot be read as -1, so type "RE" gives "re", 0x1f and
  // "7" for number 7 but "0" for null. Parents and children both build their keys here, so a
  // material without a number finds the children without one, and also those numbered 0.
  qint64 n = 0;
  if (!numero.isNull() && !Lee_Entero(numero, &n)) n = -1;
  return Texto_Valor(tipo).toCaseFolded() + QChar(0x1f) + QString::number(n);
}

// Wraps a value that is already HTML; nothing is escaped here. `cierra` can be replaced so that
// the last cell of a row also carries the closing row tag.
QString Parrafo_Centrado(const char* abre, const QString& valor, const char* cierra = "</p></td>") {
  return QString::fromUtf8(abre) + valor + QString::fromUtf8(cierra);
}

}  // namespace

// Prints table 5.4.1, one block of rows per activity. The substances are read into a map first, so
// the activities can be printed straight from their recordset with the rowspan already known.
void Escribe_Tabla5_4_1(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(QStringLiteral("<p><strong>5.4 PREVENCI&Oacute;N Y MANEJO DE LA CONTAMINACI&Oacute;N </strong></p>"));
  doc.Linea(QStringLiteral("<p>5.4.1 Actividades de prevenci&oacute;n de la contaminaci&oacute;n en sustancias ZOLP. </p>"));
  doc.Linea(QStringLiteral("<table border='1'>"));
  Escribe_Fila(doc, {"<td width='202' rowspan='2'><p align='center'>Nombre del insumo, residuo (RP, RME, RSU) o material "
                     "que contiene sustancias ZOLP <span class='Estilo3'>1 </span></p></td>",
                     "<td width='273' colspan='2'><p align='center'>Sustancias ZOLP contenidas </p></td>",
                     "<td width='140' rowspan='2'><p align='center'>Estado f&iacute;sico <span class='Estilo3'>3 "
                     "</span></p></td>",
                     "<td width='175' rowspan='2'><p align='center'>Actividades de prevenci&oacute;n realizadas en la "
                     "fuente <span class='Estilo3'>4 </span></p></td>",
                     "<td width='177' rowspan='2'><p align='center'>&Aacute;rea de aplicaci&oacute;n de la actividad de "
                     "prevenci&oacute;n <span class='Estilo3'>5 </span></p></td>"});
  Escribe_Fila(doc, {"<td>Nombre <span class='Estilo3'>2</span> </td>",
                     "<td>Clave o N&deg; CAS <span class='Estilo3'>2</span></td>"});
  // The substances of every material in one read.
  QHash<qint64, std::vector<std::pair<QString, QString>>> sustancias;
  {
    // The left join leaves the name null for a CAS number missing from CATSUS, and the row is
    // kept. The order by rowid is the order in which the substances are printed under their
    // activity.
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT p.prev_clve_apcc, p.prev_cas, s.ctsu_nsdc FROM PREVSUST p LEFT JOIN CATSUS s ON "
                       "s.ctsu_cas = p.prev_cas WHERE p.prev_clve_sis = ? ORDER BY p.rowid"),
        {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      // Substances whose activity number cannot be read are left out. An activity whose own number
      // is unreadable looks under -1 further down, so it does not collect them either.
      qint64 n = 0;
      if (!Lee_Entero(rs["prev_clve_apcc"], &n)) continue;
      sustancias[n].push_back({Html(rs["ctsu_nsdc"]), Html_O_Nbsp(rs["prev_cas"])});
    }
    rs.Close();
  }
  // Writes the name and CAS cells of one substance. `cierra` is false for the first, since the
  // state, activities and area still have to follow in its row, and true for the later ones, whose
  // row ends there.
  const auto sustanciaCeldas = [&](const std::pair<QString, QString>& s, bool cierra) {
    doc.Linea(Parrafo_Centrado("<td width='175'><p align='center'>", s.first));
    doc.Linea(Parrafo_Centrado("<td width='177'><p align='center'>", s.second,
                               cierra ? "</p></td></tr>" : "</p></td>"));
  };
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT * FROM ACPRCTCN WHERE apcc_clve_sis = ? ORDER BY apcc_clve, rowid"), {ctx.clave},
      db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    qint64 clave = 0;
    const QVariant v = rs["apcc_clve"];
    // Null stays 0 and so takes the substances filed under 0; an unreadable number becomes -1 and
    // does not borrow theirs. The lists are only looked up, not used up, so two activities with
    // the same number print the same substances.
    if (!v.isNull() && !Lee_Entero(v, &clave)) clave = -1;
    const auto it = sustancias.constFind(clave);
    const qsizetype n = it == sustancias.constEnd() ? 0 : qsizetype(it->size());
    // The cells of the activity stretch over its substances: with three, the name, state,
    // activities and area span 3 rows. With none the attribute is left out and the activity takes
    // one row.
    const QString span = n > 0 ? QStringLiteral(" rowspan='%1'").arg(n) : QString();
    doc.Linea(QStringLiteral("<tr>"));
    doc.Linea(QStringLiteral("<td width='202'%1><p align='center'>").arg(span) + Html_O_Nbsp(rs["apcc_noin"]) +
              QStringLiteral("</p></td>"));
    // `it` may be followed only when n is above 0; otherwise it can be the end of the map.
    if (n > 0) {
      sustanciaCeldas(it->front(), false);
    } else {
      // Empty substance cells keep the state, activities and area under their own headings.
      doc.Linea(QStringLiteral("<td width='175'><p align='center'>&nbsp;</p></td>"));
      doc.Linea(QStringLiteral("<td width='177'><p align='center'>&nbsp;</p></td>"));
    }
    doc.Linea(QStringLiteral("<td width='273'%1><p align='center'>").arg(span) + Html_O_Nbsp(rs["apcc_efis"]) +
              QStringLiteral("</p></td>"));
    doc.Linea(QStringLiteral("<td width='127'%1><p align='center'>").arg(span) + Html_O_Nbsp(rs["apcc_acti"]) +
              QStringLiteral("</p></td>"));
    doc.Linea(QStringLiteral("<td width='140'%1><p align='center'>").arg(span) + Html_O_Nbsp(rs["apcc_area"]) +
              QStringLiteral("</p></td></tr>"));
    // The first substance went into the activity's own row, so this starts at the second. These
    // rows hold just the two substance cells, as the other columns are covered by the rowspan.
    for (qsizetype i = 1; i < n; ++i) {
      doc.Linea(QStringLiteral("<tr>"));
      sustanciaCeldas((*it)[i], true);
    }
  }
  rs.Close();
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table width='1134'><tr><td>"));
  Escribe_Notas(
      doc, "<p class='Estilo2' style='margin:0'>",
      {"1 Indicar el nombre general del insumo, residuo peligroso o material (incluidas las descargas de agua y "
       "las corrientes gaseosas o l&iacute;quidas del proceso) que contiene sustancias ZOLP; NA si se trata de una "
       "sustancia pura.",
       "2 Nombre y clave o N&deg; CAS de la sustancia de acuerdo al listado establecido por la KAMBIROT. Cuando no "
       "se tenga clave indicar S/C.",
       "3 Indicar si el insumo, residuo o material que contiene sustancias ZOLP se encuentra en estado gaseoso "
       "(GP), l&iacute;quido (LN), l&iacute;quido acuoso (LA), s&oacute;lido (S) o semis&oacute;lido (SS).",
       "4 Indicar si se han realizado: buenas pr&aacute;cticas de operaci&oacute;n (BOC), control de inventarios "
       "(CIN), prevenci&oacute;n de derrames y fugas (PDF), cambio de materias primas (CMP), cambio o "
       "redise&ntilde;o de procesos (CRP), modificaci&oacute;n del producto (MPP), control de procesos en "
       "l&iacute;nea (CPL), programas de ahorro (PAS), re&uacute;so, reciclaje o recuperaci&oacute;n (RRR) u "
       "otras (O). Puede indicar m&aacute;s de una clave.",
       "5 Indicar si la actividad de prevenci&oacute;n se aplica en el &aacute;rea de transporte de insumos (TI), "
       "almacenamiento de materias primas (AMP), proceso productivo (PP), almacenamiento de producto (PR), "
       "transporte de producto (TP), descarga de producto (DES), servicios auxiliares (SAX), mantenimiento (MN) u "
       "otras &aacute;reas (OA). Puede indicar m&aacute;s de una clave."});
  doc.Linea(QStringLiteral("</td></tr></table>"));
}

// Prints table 5.4.2, on handling within the establishment. Three levels are joined in memory:
// methods belong to a substance of a material, and substances to a material. They are read in that
// order, from the innermost out, because each step uses the map or the keys of the one before.
void Escribe_Tabla5_4_2(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(QStringLiteral(
      "<p>5.4.2 Reutilizaci&oacute;n, reciclado, co-procesamiento, tratamiento y control de sustancias dentro del "
      "establecimiento y/o disposici&oacute;n final. </p>"));
  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  Escribe_Fila(doc, {"<td width='116' rowspan='2'><p align='center'>M&eacute;todo </p></td>",
                     "<td width='160' rowspan='2'><p align='center'>Nombre del residuo peligroso o material <span "
                     "class='Estilo3'>1 </span></p></td>",
                     "<td width='285' colspan='2'><p align='center'>Sustancias ZOLP contenidas </p></td>",
                     "<td width='92' rowspan='2'><p align='center'>Cantidad <span class='Estilo3'>3 </span></p></td>",
                     "<td width='80' rowspan='2'><p align='center'>Unidad<span class='Estilo3'> 3 </span></p></td>",
                     "<td width='125' rowspan='2'><p align='center'>Clave del <br> m&eacute;todo <span "
                     "class='Estilo3'>4 </span></p></td>",
                     "<td width='116' rowspan='2'><p align='center'>Eficiencia <br> estimada <span "
                     "class='Estilo3'>5</span> (%) </p></td>"});
  Escribe_Fila(doc, {"<td>Nombre <span class='Estilo3'>2 </span></td>",
                     "<td>Clave o N&deg; CAS <span class='Estilo3'>2 </span></td>"});
  // Sets both the accepted types and the printed order of the blocks. The code on the left is
  // compared with the upper-cased stored type, and the text on the right fills the method column;
  // a new type needs only a new line, since the loops and the array take their size from here.
  static const std::pair<const char*, const char*> kTipos[] = {
      {"RE", "Reutilización"},
      {"RC", "Reciclado"},
      {"OR", "Co-procesamiento"},
      {"CA", "Control de emisiones atmosféricas"},
      {"TR", "Tratamiento de aguas residuales"},
      {"TP", "Tratamiento de residuos peligrosos"},
      {"IN", "Incineración"},
      {"DP", "Disposición final"}};
  const Unidades unidades(ctx.base);
  // Methods, substances and materials of the whole report, each read once.
  QHash<QString, QStringList> metodos;
  {
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT medi_tipo_disu, medi_clve_disu, medi_cas, medi_met, medi_otro FROM METDITRASU WHERE "
                       "medi_clve_sis = ? ORDER BY rowid"),
        {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      QString metodo = Texto_Valor(rs["medi_met"]);
      const QString otro = Texto_Valor(rs["medi_otro"]);
      if (!otro.isEmpty()) metodo += QLatin1Char(':') + otro;
      // The key has three parts: the material's type, its number and the CAS number, so methods of
      // one substance do not show under another substance of the same material. The CAS number is
      // case-folded like the type, and the lookup below must build its key in the same way.
      metodos[Clave_Hijo(rs["medi_tipo_disu"], rs["medi_clve_disu"]) + QChar(0x1f) +
              Texto_Valor(rs["medi_cas"]).toCaseFolded()]
          .append(Escapa_Html(metodo));
    }
    rs.Close();
  }
  QHash<QString, std::vector<QStringList>> sustancias;
  {
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT d.*, s.ctsu_nsdc FROM DIFINSUS d LEFT JOIN CATSUS s ON s.ctsu_cas = d.difi_cas WHERE "
                       "d.difi_clve_sis = ? ORDER BY d.rowid"),
        {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString clave = Clave_Hijo(rs["difi_tipo_disu"], rs["difi_clve_disu"]);
      // value() returns an empty list for a substance without methods and, unlike operator[], adds
      // nothing to the map. The cell then gets a non-breaking space if the joined text is empty.
      const QString lista =
          Une_Items(metodos.value(clave + QChar(0x1f) + Texto_Valor(rs["difi_cas"]).toCaseFolded()));
      // Six finished cells, which with the method and the material make up the eight columns of
      // the header. The last one also closes the row, so the order cannot be changed without
      // moving that closing tag.
      sustancias[clave].push_back(
          {Parrafo_Centrado("<td width='160'><p align='center'>", Html(rs["ctsu_nsdc"])),
           Parrafo_Centrado("<td width='142'><p align='center'>", Html_O_Nbsp(rs["difi_cas"])),
           Parrafo_Centrado("<td width='142'><p align='center'>", Html_O_Nbsp(rs["difi_cant"])),
           Parrafo_Centrado("<td width='92'><p align='center'>", Escapa_Html(unidades.Abreviatura(rs["difi_unid"]))),
           Parrafo_Centrado("<td width='80'><p align='right'>", lista.isEmpty() ? QStringLiteral("&nbsp;") : lista),
           Parrafo_Centrado("<td width='125'><p align='center'>", Html_O_Nbsp(rs["difi_efic"]), "</p></td></tr>")});
    }
    rs.Close();
  }
  // One list per entry of kTipos, each holding pairs of child key and material name. Grouping them
  // here prints the types in the order of kTipos while keeping the materials of a type in order of
  // number.
  std::array<std::vector<std::pair<QString, QString>>, std::size(kTipos)> materiales;
  {
    auto rs = ctx.base.OpenRecordset(
        QStringLiteral("SELECT disu_tipo, disu_clve, disu_noin FROM DISPSUST WHERE disu_clve_sis = ? ORDER BY "
                       "disu_clve, rowid"),
        {ctx.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      // Only the comparison uses the upper-cased type; the child key is built from the stored
      // value, which Clave_Hijo folds itself. A type that is not in kTipos matches no entry, and
      // its material is not printed.
      const QString tipo = Texto_Valor(rs["disu_tipo"]).toUpper();
      for (size_t t = 0; t < std::size(kTipos); ++t)
        if (tipo == QLatin1String(kTipos[t].first))
          materiales[t].push_back({Clave_Hijo(rs["disu_tipo"], rs["disu_clve"]), Html_O_Nbsp(rs["disu_noin"])});
    }
    rs.Close();
  }
  for (size_t t = 0; t < std::size(kTipos); ++t) {
    // Unlike table 5.1, the type is repeated for each material and no cell groups them, and a type
    // without materials prints nothing at all.
    for (const auto& [clave, nombre] : materiales[t]) {
      const auto it = sustancias.constFind(clave);
      const qsizetype n = it == sustancias.constEnd() ? 0 : qsizetype(it->size());
      const QString span = n > 0 ? QStringLiteral(" rowspan='%1'").arg(n) : QString();
      doc.Linea(QStringLiteral("<tr>"));
      doc.Linea(QStringLiteral("<td width='116'%1><p align='center'>").arg(span) + QString::fromUtf8(kTipos[t].second) +
                QStringLiteral("</p></td>"));
      doc.Linea(QStringLiteral("<td width='116'%1><p align='center'>").arg(span) + nombre + QStringLiteral("</p></td>"));
      if (n == 0) {
        doc.Linea(QStringLiteral("</tr>"));
        continue;
      }
      // The first substance continues the material's row and the others open a new one. No closing
      // tag is written here, because the last cell of each substance brings it.
      for (qsizetype i = 0; i < n; ++i) {
        if (i > 0) doc.Linea(QStringLiteral("<tr>"));
        for (const QString& celda : (*it)[i]) doc.Linea(celda);
      }
    }
  }
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table width='1026'><tr><td>"));
  Escribe_Notas(
      doc, kNotaJustificada,
      {"1 Indicar el nombre general del residuo peligroso o material (incluidas las descargas de agua y las "
       "corrientes gaseosas o l&iacute;quidas del proceso); NA si se trata de una sustancia pura.",
       "2 Nombre y clave o N&deg; CAS de la sustancia de acuerdo al listado establecido por la KAMBIROT. "
       "Cuando no "
       "se tenga clave indicar S/C.",
       "3 La cantidad de sustancia reutilizada, reciclada, co-procesada, tratada o de disposici&oacute;n "
       "final "
       "dentro del establecimiento se reporta en unidades de masa: mg/a&ntilde;o, g/a&ntilde;o, "
       "kg/a&ntilde;o, "
       "t/a&ntilde;o o lb/a&ntilde;o.",
       "4 Si la sustancia recibe un m&eacute;todo de tratamiento o disposici&oacute;n dentro del "
       "establecimiento, "
       "rep&oacute;rtelo de acuerdo a las Tablas 4.6, 4.8 y 4.10 del instructivo, o la disposici&oacute;n "
       "final "
       "en confinamiento (DF1) u otra (DF2). Puede indicar m&aacute;s de un m&eacute;todo.",
       "5 Indicar la eficiencia global estimada de los m&eacute;todos del control y/o tratamiento empleados. "
       "Cuando no se disponga de ella, indique las razones en el espacio de observaciones.",
       "6 Transformaci&oacute;n de una sustancia para su reciclado con la finalidad de emplearlos nuevamente "
       "con "
       "fines"});
  doc.Linea(QStringLiteral("</td></tr></table>"));
  doc.Linea(QStringLiteral("<p>&nbsp;</p>"));
}

// Prints table 5.5, the substances received by service companies. The rows are split into two
// groups, hazardous waste and waste water, and kept in memory until the end, because the first
// cell of a group needs the number of its rows.
void Escribe_Tabla5_5(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(QStringLiteral(
      "<p><strong>5.5 TRATAMIENTO Y/O DISPOSICI&Oacute;N DE SUSTANCIAS ZOLP POR PRESTADORES DE SERVICIO. "
      "</strong>S&oacute;lo deber&aacute;n llenar esta tabla los prestadores de servicios de re&uacute;so, "
      "reciclaje, co-procesamiento, tratamiento o disposici&oacute;n final, con las sustancias ZOLP contenidas en "
      "los residuos o aguas residuales generados por otros establecimientos. </p>"));
  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  Escribe_Fila(doc, {"<td width='167' rowspan='2'><p align='center'>Sustancias contenidas en </p></td>",
                     "<td width='187' rowspan='2'><p align='center'>N&deg; de autorizaci&oacute;n de la empresa "
                     "prestadora de servicios para manejo de residuos<span class='Estilo3'>1 </span></p></td>",
                     "<td width='167' rowspan='2'><p align='center'>Identificaci&oacute;n del generador <span "
                     "class='Estilo3'>2 </span></p></td>",
                     "<td width='300' colspan='2'><p align='center'>Identificaci&oacute;n de sustancias "
                     "listadas</p></td>",
                     "<td width='147' colspan='2'><p align='center'>Cantidad anual recibida</p></td>"});
  Escribe_Fila(doc, {"<td>Nombre <span class='Estilo3'>3</span></td>",
                     "<td>Clave o N&deg; CAS <span class='Estilo3'>3</span></td>",
                     "<td width='85'>Cantidad <span class='Estilo3'>4</span></td>",
                     "<td width='60'>Unidad <span class='Estilo3'>5</span></td>"});
  const Unidades unidades(ctx.base);
  std::array<std::vector<QStringList>, 2> grupos;
  // The municipality comes from a subquery limited to one row, so several CATDELMN rows with the
  // same id cannot multiply a record. The other two are left joins: a missing substance or state
  // leaves a null name but keeps the record.
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT t.*, s.ctsu_nsdc, e.ctef_nomb, (SELECT m.ctdm_nomb FROM CATDELMN m WHERE m.ctdm_id = "
                     "t.tdis_muni LIMIT 1) AS muni_nomb FROM TRADISUS t LEFT JOIN CATSUS s ON s.ctsu_cas = "
                     "t.tdis_cas LEFT JOIN CATENFED e ON e.ctef_id = t.tdis_enfe WHERE t.tdis_clve_sis = ? "
                     "ORDER BY t.tdis_clve, t.rowid"),
      {ctx.clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString cont = Texto_Valor(rs["tdis_cont"]).toUpper();
    // "R" goes to the first group and "A" to the second, in either case; a record with anything
    // else is not printed.
    const int g = cont == QLatin1String("R") ? 0 : cont == QLatin1String("A") ? 1 : -1;
    if (g < 0) continue;
    QString generador;
    // Adds one labelled piece to the generator's text. The label brings the opening bracket and
    // the closing one is added here, so a number 123 gives "No. Reg:[123] ". Pieces whose column
    // is null are left out altogether.
    const auto pieza = [&](const char* rotulo, const QVariant& columna, const QVariant& valor) {
      if (!columna.isNull()) generador += QString::fromUtf8(rotulo) + Html(valor) + QStringLiteral("] ");
    };
    pieza("No. Reg:[", rs["tdis_nure"], rs["tdis_nure"]);
    pieza("Razón social:[", rs["tdis_raso"], rs["tdis_raso"]);
    pieza("País:[", rs["tdis_pais"], rs["tdis_pais"]);
    // The test looks at the stored id and the text comes from the catalogue. An id that the
    // catalogue does not know therefore still prints its label, which shows that a state was
    // recorded. The municipality below works in the same way.
    pieza("Estado:[", rs["tdis_enfe"], rs["ctef_nomb"]);
    pieza("Municipio:[", rs["tdis_muni"], rs["muni_nomb"]);
    const QString nombre = Html(rs["ctsu_nsdc"]);
    const QString cas = Texto_Valor(rs["tdis_cas"]);
    // Six cells, complete with their tags; the group cell, written only once per group, is the
    // seventh column. The last of them closes the row, so the printing loop below just opens it.
    grupos[g].push_back(
        {QStringLiteral("<td width='187'><p align='center'>") + Html_O_Nbsp(rs["tdis_naut"]) + QStringLiteral(" </p></td>"),
         QStringLiteral("<td width='167'><p align='right'>") + generador + QStringLiteral(" </p></td>"),
         QStringLiteral("<td width='193'><p align='center'>") + (nombre.isEmpty() ? QStringLiteral("&nbsp;") : nombre) +
             QStringLiteral(" </p></td>"),
         QStringLiteral("<td width='87'><p align='center'>") +
             (cas.isEmpty() ? QStringLiteral("&nbsp;") : Escapa_Html(cas)) + QStringLiteral(" </p></td>"),
         QStringLiteral("<td width='107'><p align='center'>") + Html_O_Nbsp(rs["tdis_cant"]) + QStringLiteral("</p></td>"),
         QStringLiteral("<td width='87'><p align='right'>") + Escapa_Html(unidades.Abreviatura(rs["tdis_unid"])) +
             QStringLiteral(" </p></td></tr>")});
  }
  rs.Close();
  // Without records the table gets one blank row: two cells here and five below make the seven
  // columns of the header.
  if (grupos[0].empty() && grupos[1].empty()) {
    doc.Linea(QStringLiteral("<tr>"));
    for (int i = 0; i < 2; ++i)
      doc.Linea(QStringLiteral("<td width='167' rowspan='0'><p align='center'>&nbsp;</p></td>"));
    for (int i = 0; i < 5; ++i) doc.Linea(QStringLiteral("<td width='87'><p align='right'>&nbsp;</p></td>"));
    doc.Linea(QStringLiteral("</tr>"));
  }
  // A group without rows is left out when the other has rows, so no row comes out short.
  static const char* const kGrupos[] = {"Residuos peligrosos", "Aguas residuales"};
  for (int g = 0; g < 2; ++g) {
    for (size_t i = 0; i < grupos[g].size(); ++i) {
      doc.Linea(QStringLiteral("<tr>"));
      // The group cell goes only into the first row and spans as many rows as the group has
      // records, since each record takes exactly one row.
      if (i == 0)
        doc.Linea(QStringLiteral("<td width='167' rowspan='%1'><p align='center'>").arg(grupos[g].size()) +
                  QString::fromUtf8(kGrupos[g]) + QStringLiteral("</p></td>"));
      for (const QString& celda : grupos[g][i]) doc.Linea(celda);
    }
  }
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table width='1019'><tr><td>"));
  Escribe_Notas(
      doc, kNotaJustificada,
      {"1 Se&ntilde;ale el N&uacute;mero de Autorizaci&oacute;n para el tratamiento o disposici&oacute;n "
       "final de "
       "residuos otorgado por la autoridad ambiental, o por el organismo regulador para el tratamiento de "
       "aguas "
       "residuales; en caso contrario, indique las razones en el espacio de observaciones.",
       "2 Anotar el N&uacute;mero como Generador de Residuos otorgado por la autoridad que corresponda al "
       "tipo de "
       "residuo; una fila por generador, repitiendo el nombre de la sustancia. Cuando no se disponga del "
       "n&uacute;mero, anote la raz&oacute;n social y la ubicaci&oacute;n del generador (estado, municipio "
       "y, "
       "cuando aplique, pa&iacute;s).",
       "3 Nombre y clave o N&deg; CAS de la sustancia de acuerdo al listado establecido por la KAMBIROT. "
       "Cuando no "
       "se tenga clave indicar S/C.",
       "4 Cantidad total anual recibida para reutilización, reciclaje, co-procesamiento, tratamiento y "
       "disposición final: las entregas de un generador se suman en un total anual y cada generador ocupa su "
       "propia fila.",
       "5 La cantidad anual recibida se reportar&aacute; en masa: mg/a&ntilde;o, g/a&ntilde;o, "
       "kg/a&ntilde;o, "
       "t/a&ntilde;o o lb/a&ntilde;o."});
  doc.Linea(QStringLiteral("</td></tr></table>"));
  doc.Linea(QStringLiteral("<h2 align='justify' class='Estilo2'>&nbsp; </h2>"));
}

// Prints table 5.6, the reasons for changes from one year to the next. Each record is one row with
// no spans, so the rows are written while the recordset is read and nothing is gathered
// beforehand. Without records just the two header rows remain.
void Escribe_Tabla5_6(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(QStringLiteral(
      "<p align='justify'><strong>5.6 RAZONES DE LOS CAMBIOS EN EMISIONES Y/O TRANSFERENCIA DE SUSTANCIAS. "
      "</strong>Si una sustancia deja de reportarse porque ya no se usa, produce o genera, deber&aacute; "
      "indicarse en esta tabla y/o en los comentarios generales. </p>"));
  doc.Linea(QStringLiteral(
      "<p align='justify'>Justificaci&oacute;n de los cambios en las cantidades emitidas o transferidas de las "
      "sustancias con referencia al a&ntilde;o anterior. </p>"));
  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  Escribe_Fila(doc, {"<td width='269' colspan='2'><p align='center'>Sustancias o Contaminantes</p></td>",
                     "<td width='131' rowspan='2'><p align='center'>Justificaci&oacute;n <span class='Estilo3'>2 "
                     "</span></p></td>",
                     "<td width='180' rowspan='2'><p align='center'>Programa de Manejo de Sustancias "
                     "Qu&iacute;micas <span class='Estilo3'>3 </span></p></td>",
                     "<td width='388' rowspan='2'><p align='center'>Comentarios </p></td>"});
  Escribe_Fila(doc, {"<td>Nombre <span class='Estilo3'>1</span></td>",
                     "<td>Clave o No. CAS <span class='Estilo3'>1</span></td>"});
  // Only the name comes from CATSUS; the left join keeps a justification whose CAS number is not
  // listed there.
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT r.*, s.ctsu_nsdc FROM RAZEMITRA r LEFT JOIN CATSUS s ON s.ctsu_cas = r.rzem_cas WHERE "
                     "r.rzem_clve_sis = ? ORDER BY r.rowid"),
      {ctx.clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    // Kept apart because an empty name, as when CATSUS has no match, must be replaced by a
    // non-breaking space in the cell below.
    const QString nombre = Html(rs["ctsu_nsdc"]);
    doc.Linea(QStringLiteral("<tr>"));
    doc.Linea(Parrafo_Centrado("<td width='138'><p align='center'>", nombre.isEmpty() ? QStringLiteral("&nbsp;") : nombre));
    doc.Linea(Parrafo_Centrado("<td width='131'><p align='center'>", Html_O_Nbsp(rs["rzem_cas"]), " </p></td>"));
    doc.Linea(Parrafo_Centrado("<td width='138'><p align='center'>", Html_O_Nbsp(rs["rzem_just"])));
    doc.Linea(Parrafo_Centrado("<td width='131'><p align='center'>", Html_O_Nbsp(rs["rzem_pmsq"]), " </p></td>"));
    // The fifth and last cell also closes the row; a column added after it would have to take over
    // that closing tag.
    doc.Linea(Parrafo_Centrado("<td width='180'><p align='center'>", Html_O_Nbsp(rs["rzem_com"]), "</p></td></tr>"));
  }
  rs.Close();
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table width='1002'><tr><td>"));
  Escribe_Notas(
      doc, kNotaJustificada,
      {"1 Nombre y clave o No. CAS de la sustancia de acuerdo al listado establecido por la KAMBIROT, para "
       "las "
       "sustancias reportadas en el formato. Cuando no se tenga clave indicar S/C.",
       "2 Indicar si la diferencia de cantidades fue por las siguientes razones: cambio en el nivel de "
       "producci&oacute;n (CNP), la sustancia ya no se usa, produce o genera (DRS), cambio de m&eacute;todo "
       "de "
       "estimaci&oacute;n (CME), actividades de prevenci&oacute;n de la contaminaci&oacute;n (APC), cambios "
       "en el "
       "tratamiento en el sitio (CTI), cambios en las transferencias para tratamiento o disposici&oacute;n "
       "final "
       "(CDF), cambios en las transferencias para re&uacute;so o reciclaje (CTR), no significativo: menor al "
       "10 % "
       "o sin cambio (CNS), primer a&ntilde;o de reporte de la sustancia (NA) u otras (O), "
       "especific&aacute;ndolas "
       "en el mismo espacio. Puede indicar varias claves, excepto con CNS y NA."});
  // The third note is written by hand because its literal also closes the footnote cell, row and
  // table opened above. Moving it into the list would mean writing those closing tags separately.
  doc.Linea(QStringLiteral(
      "<p align='justify' class='Estilo2' style='margin:0'>3 Informar si se tiene alg&uacute;n Programa de Manejo "
      "de Sustancias Qu&iacute;micas instrumentado (procesos alternativos, sustitutos ambientalmente "
      "adecuados). </p></td></tr></table>"));
  doc.Linea(QStringLiteral("<p>&nbsp;</p>"));
  // Comes after everything else in Section V; table 6.1 begins with its own section heading and
  // adds no such line itself.
  doc.Linea(Salto_Pagina());
}

// Prints the heading of Section VI and table 6.1, one row per source of noise or vibration. The
// rows are written straight from the recordset, in order of number and then rowid. All thirteen
// columns come from the one table, so there is no join or lookup.
void Escribe_Tabla6_1(ContextoReporte& ctx) {
  DocumentoReporte& doc = ctx.doc;
  doc.Linea(QStringLiteral(
      "<p align='center'><strong>SECCI&Oacute;N VI. REGISTRO DE EMISION DE RUIDO O VIBRACIONES </strong></p>"));
  doc.Linea(QStringLiteral("<p align='center'><strong>&nbsp; </strong></p>"));
  doc.Linea(QStringLiteral("<p><strong>6.1 GENERACI&Oacute;N DE EMISI&Oacute;N DE RUIDO O VIBRACIONES. </strong>  </p>"));
  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  Escribe_Fila(doc, {"<td width='96' rowspan='2'><p align='center'>Nombre de la fuente fija <span class='Estilo3'>1 "
                     "</span></p></td>",
                     "<td width='192' colspan='2'><p align='center'>Fuente Fija (Indicar si es generadora de ruido o "
                     "vibración)</p></td>",
                     "<td width='96' rowspan='2'><p align='center'>Tipo de ruido o vibraci&oacute;n <span "
                     "class='Estilo3'>2 </span></p></td>",
                     "<td width='96' rowspan='2'><p align='center'>Horario de Emisi&oacute;n </p></td>",
                     "<td width='96' rowspan='2'><p align='center'>Tipo de control en  la fuente fija generadora "
                     "<span class='Estilo3'>3 </span> </p></td>",
                     "<td width='96' rowspan='2'><p align='center'>Zonas criticas afectadas <span class='Estilo3'>4 "
                     "</span></p></td>",
                     "<td width='192' colspan='2'><p align='center'>L&iacute;mite M&aacute;ximo Permisible</p></td>",
                     "<td width='192' colspan='2'><p align='center'>Nivel Detectado <span class='Estilo3'>5 "
                     "</span></p></td>",
                     "<td width='192' colspan='2'><p align='center'>Ruido</p></td>"});
  Escribe_Fila(doc, {"<td width='96'>Ruido</td>", "<td width='96'>Vibraci&oacute;n</td>",
                     "<td width='116'>Sonoro dB(A)</td>", "<td width='66'>Vibraci&oacute;n</td>",
                     "<td width='116'>Sonoro dB(A)</td>", "<td width='66'>Vibraci&oacute;n</td>",
                     "<td width='96'>Horario de Mediciones de ruido</td>",
                     "<td width='96'>Tipo de Mediciones de ruido<span class='Estilo3'>6 </span></td>"});
  auto rs = ctx.base.OpenRecordset(
      QStringLiteral("SELECT * FROM GENEMRUVIBR WHERE gnrv_clve_sis = ? ORDER BY gnrv_clve, rowid"), {ctx.clave},
      db::dbOpenSnapshot);
  // Remembers whether any row was written, because after the loop the recordset is closed and the
  // blank row depends on it.
  bool hay = false;
  for (; !rs.Eof(); rs.MoveNext()) {
    hay = true;
    const QString ruvi = Texto_Valor(rs["gnrv_ruvi"]).toUpper();
    doc.Linea(QStringLiteral("<tr>"));
    doc.Linea(Parrafo_Centrado("<td width='96'><p align='center'>", Html_O_Nbsp(rs["gnrv_nomb"]), " </p></td>"));
    // One stored letter fills two columns: "R" puts the X under noise and "V" under vibration. At
    // most one is marked, and any other value leaves both blank.
    for (const char* marca : {"R", "V"})
      doc.Linea(ruvi == QLatin1String(marca) ? QStringLiteral("<td width='96'><p align='center'> X </p></td>")
                                              : QStringLiteral("<td width='96'><p align='center'>&nbsp;</p></td>"));
    // The order of this list is the order of the columns: type, hours, control, zones, the two
    // limits, the two measured levels and the two details of the noise measurement. With the name
    // and the two marks before them, these ten make thirteen cells. A change here has to be
    // repeated in both header rows.
    for (const char* columna : {"gnrv_tipo", "gnrv_hora", "gnrv_cont", "gnrv_zona", "gnrv_limp_sono", "gnrv_limp_vibr",
                                "gnrv_nide_sono", "gnrv_nide_vibr", "gnrv_ruid_hora", "gnrv_ruid_medi"})
      doc.Linea(Parrafo_Centrado("<td width='96'><p>", Html_O_Nbsp(rs[columna]), " </p></td>"));
    doc.Linea(QStringLiteral("</tr>"));
  }
  rs.Close();
  // With no sources the table still shows one blank row of 2 + 11 = 13 cells, the width of the
  // header.
  if (!hay) {
    doc.Linea(QStringLiteral("<tr>"));
    for (int i = 0; i < 2; ++i)
      doc.Linea(QStringLiteral("<td width='167' rowspan='0'><p align='center'>&nbsp;</p></td>"));
    for (int i = 0; i < 11; ++i) doc.Linea(QStringLiteral("<td width='87'><p align='right'>&nbsp;</p></td>"));
    doc.Linea(QStringLiteral("</tr>"));
  }
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(QStringLiteral("<table width='1019'><tr><td>"));
  Escribe_Notas(
      doc, kNotaJustificada,
      {"1 Registre el nombre de la maquinaria, equipo, actividad o &aacute;rea que genera "
       "contaminaci&oacute;n por "
       "ruido o vibraciones.",
       "2 Indicar si la emisi&oacute;n de ruido es Continua (RC), Intermitente (RI) u Ocasional (RO).",
       "3 Indique el tipo de control utilizado para amortiguar los niveles de ruido de la fuente (barreras "
       "ac&uacute;sticas, materiales de confinamiento o sistemas de control), de acuerdo a la tabla de "
       "claves para "
       "el control de ruido.",
       "4 Indique las zonas afectadas: casas habitaci&oacute;n (CH), comercios (CO), industrias (IN), "
       "parques (PQ), "
       "escuelas (ES), iglesias (IG), centros recreativos (CR), oficinas (OF) y zona federal (ZF).",
       "5 Para ruido, considere el nivel de fuente fija* corregido por ruido de fondo, extremos o "
       "aislamiento cuando "
       "se haya realizado dicha correcci&oacute;n, en cuyo caso se registrar&aacute; el valor corregido.",
       "6 Este campo aplica s&oacute;lo para mediciones de  ruido, indique si es Medici&oacute;n Continua "
       "(MC) o "
       "Medici&oacute;n Semicontinua (MS)."});
  doc.Linea(QStringLiteral("</td></tr></table>"));
  doc.Linea(QStringLiteral("<h2 align='justify' class='Estilo2'>&nbsp; </h2>"));
}

}  // namespace zqv::report
