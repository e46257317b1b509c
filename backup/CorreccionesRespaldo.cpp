#include "backup/CorreccionesRespaldo.h"

#include <QHash>
#include <QVariant>
#include <optional>

#include "core/ActualizacionesEsquema.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace zqv::backup {

namespace {

// The tables that name a substance by its CAS number.
const char* const kTablasSustancias[] = {"IDENSUST", "EMITRANS", "ECACCI",   "PREVSUST",
                                         "DIFINSUS", "TRADISUS", "RAZEMITRA"};

// The storage codes of the older lists, which the current list groups under "OF".
const char* const kCodigosAlmacen[] = {"CO", "GP", "ENC", "baj", "bot", "cub"};

// The lists behind the values the corrections rewrite: the catalogues whose first column holds
// the codes a form offers there, by the column that holds them, or by the table where the
// correction looks at every value.
struct ListasDe {
  std::initializer_list<const char*> donde;
  std::initializer_list<const char*> catalogos;
};
const ListasDe kListas[] = {
    {{"fuex_clve"}, {"CATFUENEX"}},
    {{"comb_tecom", "coen_tsum"}, {"CATENEREL", "CATCOMBUS"}},
    {{"dagr_dest"}, {"CATDEST"}},
    {{"mapri_fis"}, {"CATEFS"}},
    {{"almp_clve", "fain_falm"}, {"CATALMGA", "CATALMLI", "CATALMSO", "CATALMEN"}},
    {{"GEMAREPE", "GENALREP"}, {"CATIDRES", "CATRP"}},
    {{"manr_empr_moma"}, {"CATTMOMA"}},
    {{"IDENSUST", "EMITRANS", "ECACCI", "PREVSUST", "DIFINSUS", "TRADISUS", "RAZEMITRA"}, {"CATSUS"}},
};

// The column that holds the storage code of each storage table.
QStringList Columnas_Almacen(const LineaInsert& l) {
  return {l.tabla.compare(QLatin1String("ALMAPROD"), Qt::CaseInsensitive) == 0 ? QStringLiteral("almp_clve")
                                                                               : QStringLiteral("fain_falm")};
}

bool AlgunNulo(const LineaInsert& l) {
  for (const ValorLinea& v : l.valores)
    if (v.clase == ValorLinea::Nulo) return true;
  return false;
}

// The values a code correction looks at: those of the columns that hold the code; every value of
// a line of an older layout that names none of them.
std::vector<ValorLinea*> Valores_De(LineaInsert& l, const QStringList& columnas) {
  std::vector<ValorLinea*> r;
  for (const QString& c : columnas)
    if (const int k = l.Columna(c); k >= 0) r.push_back(&l.valores[size_t(k)]);
  if (r.empty())
    for (ValorLinea& v : l.valores) r.push_back(&v);
  return r;
}

// The older code lists: a value is one code or codes joined by ",". Only whole codes count, so
// a free text that merely contains the letters of a code is left alone.
bool AlgunCodigo(const LineaInsert& l, const char* codigo) {
  for (const ValorLinea& v : l.valores)
    if (v.clase == ValorLinea::Texto)
      for (const QString& item : v.texto.split(u','))
        if (item.trimmed() == QLatin1String(codigo)) return true;
  return false;
}

void ReemplazaCodigoEnListas(LineaInsert& l, const QStringList& columnas, const CodigosVigentes& vigentes,
                             const char* de, const char* a) {
  if (vigentes.Ofrece(columnas.value(0, l.tabla), QString::fromLatin1(de))) return;
  for (ValorLinea* v : Valores_De(l, columnas)) {
    if (v->clase != ValorLinea::Texto) continue;
    QStringList items = v->texto.split(u',');
    bool cambio = false;
    for (QString& item : items)
      if (item.trimmed() == QLatin1String(de)) {
        item = QString::fromLatin1(a);
        cambio = true;
      }
    if (cambio) v->texto = items.join(u',');
  }
}

void CorrigeCodigos(LineaInsert& l, const QStringList& columnas, const CodigosVigentes& vigentes,
                    std::initializer_list<std::pair<const char*, const char*>> pares) {
  for (const auto& [de, a] : pares)
    if (!AlgunCodigo(l, a)) ReemplazaCodigoEnListas(l, columnas, vigentes, de, a);
}

// A whole coded value replaced by another (the quoted codes of the older lists), in the values
// Valores_De names. Every line of a restore passes here: the values are looked at first, as a
// line rarely holds an old code, and the current lists are asked only about one it holds.
void ReemplazaCodigo(LineaInsert& l, const QStringList& columnas, const CodigosVigentes& vigentes, const char* de,
                     const char* a) {
  std::optional<bool> vigente;
  const auto reemplaza = [&](ValorLinea& v) {
    if (!v.EsTexto(de)) return;
    if (!vigente) vigente = vigentes.Ofrece(columnas.value(0, l.tabla), QString::fromUtf8(de));
    if (!*vigente) v.texto = QString::fromUtf8(a);
  };
  bool nombrada = false;
  for (const QString& c : columnas)
    if (const int k = l.Columna(c); k >= 0) {
      nombrada = true;
      reemplaza(l.valores[size_t(k)]);
    }
  if (!nombrada)
    for (ValorLinea& v : l.valores) reemplaza(v);
}

// The value at piece `pieza` of the line as the older versions counted it: the j-th value of a
// table of k columns is piece k - 2 + j.
ValorLinea* ValorDePieza(LineaInsert& l, int pieza) {
  const int indice = pieza - int(l.columnas.size()) + 1;
  if (indice < 1 || indice >= int(l.valores.size())) return nullptr;
  return &l.valores[size_t(indice)];
}

void TresDigitos(ValorLinea* v) {
  if (!v || v->clase != ValorLinea::Texto) return;
  const QString c = v->texto.trimmed();
  if (c.size() == 1)
    v->texto = QStringLiteral("00") + c;
  else if (c.size() == 2)
    v->texto = QStringLiteral("0") + c;
}

// The tables a correction names. Every line of a restore passes here: the table is looked up
// once instead of being compared with each name in turn.
enum class Tabla {
  Otra,
  Fuenext,
  Consumo,  // CONSCOMB, CONENER
  Desagre,
  Matpri,
  Almacen,  // ALMAPROD, FORALMIN
  Procom,
  Contaparmnor,
  Emidesagua,
  Totemisagua,
  Gemarepe,
  Genalrep,
  Manrp,
  Movsclasifica,
  Sustancias,  // kTablasSustancias
};

Tabla Clase_Tabla(const QString& tabla) {
  static const QHash<QString, Tabla> tablas = [] {
    QHash<QString, Tabla> t = {{QStringLiteral("FUENEXT"), Tabla::Fuenext},
                               {QStringLiteral("CONSCOMB"), Tabla::Consumo},
                               {QStringLiteral("CONENER"), Tabla::Consumo},
                               {QStringLiteral("DESAGRE"), Tabla::Desagre},
                               {QStringLiteral("MATPRI"), Tabla::Matpri},
                               {QStringLiteral("ALMAPROD"), Tabla::Almacen},
                               {QStringLiteral("FORALMIN"), Tabla::Almacen},
                               {QStringLiteral("PROCOM"), Tabla::Procom},
                               {QStringLiteral("CONTAPARMNOR"), Tabla::Contaparmnor},
                               {QStringLiteral("EMIDESAGUA"), Tabla::Emidesagua},
                               {QStringLiteral("TOTEMISAGUA"), Tabla::Totemisagua},
                               {QStringLiteral("GEMAREPE"), Tabla::Gemarepe},
                               {QStringLiteral("GENALREP"), Tabla::Genalrep},
                               {QStringLiteral("MANRP"), Tabla::Manrp},
                               {QStringLiteral("MOVSCLASIFICA"), Tabla::Movsclasifica}};
    for (const char* s : kTablasSustancias) t.insert(QString::fromLatin1(s), Tabla::Sustancias);
    return t;
  }();
  // Files write the names in capitals; any other spelling is brought to them first.
  bool mayusculas = true;
  for (QChar c : tabla) mayusculas = mayusculas && !c.isLower();
  return tablas.value(mayusculas ? tabla : tabla.toUpper(), Tabla::Otra);
}

}  // namespace

bool Es_Tabla_Sustancias(const QString& tabla) { return Clase_Tabla(tabla) == Tabla::Sustancias; }

CodigosVigentes::CodigosVigentes(db::Database& base) {
  for (const ListasDe& lista : kListas) {
    QSet<QString> codigos;
    for (const char* catalogo : lista.catalogos) {
      // A catalogue the database lacks offers nothing.
      try {
        db::Recordset rs = base.OpenRecordset(QStringLiteral("SELECT * FROM ") + QLatin1String(catalogo),
                                              db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
          if (const QVariant c = rs.Fields(0).Value(); !c.isNull()) codigos.insert(c.toString());
      } catch (const std::exception&) {
      }
    }
    for (const char* donde : lista.donde) codigos_[QString::fromLatin1(donde).toUpper()] = codigos;
  }
}

bool CodigosVigentes::Ofrece(const QString& donde, const QString& codigo) const {
  const auto it = codigos_.constFind(donde.toUpper());
  return it != codigos_.constEnd() && it->contains(codigo);
}

bool Lleva_Codigo_Almacen_Antiguo(const LineaInsert& l, const CodigosVigentes& vigentes) {
  auto& linea = const_cast<LineaInsert&>(l);
  const QStringList columnas = Columnas_Almacen(l);
  for (const char* c : kCodigosAlmacen)
    if (!vigentes.Ofrece(columnas.first(), QString::fromLatin1(c)))
      for (const ValorLinea* v : Valores_De(linea, columnas))
        if (v->EsTexto(c)) return true;
  return false;
}

void Corrige_Codigos_Almacen(LineaInsert& l, const CodigosVigentes& vigentes) {
  for (const char* c : kCodigosAlmacen) ReemplazaCodigo(l, Columnas_Almacen(l), vigentes, c, "OF");
}

void Convierte_Claves_Manejo(LineaInsert& l) {
  // Only the older layout listed the modality column right before the other one.
  QString columna;
  const Tabla tabla = Clase_Tabla(l.tabla);
  if (tabla == Tabla::Gemarepe) {
    const int mm = l.Columna(QStringLiteral("gmrp_mm"));
    if (mm >= 0 && mm + 1 < l.columnas.size() && l.columnas[mm + 1] == u"gmrp_pm") columna = l.columnas[mm];
  } else if (tabla == Tabla::Manrp) {
    const int nt = l.Columna(QStringLiteral("manr_naut_tran"));
    if (nt >= 0 && nt + 1 < l.columnas.size() && l.columnas[nt + 1] == u"manr_moda")
      columna = l.columnas[nt + 1];
  }
  if (columna.isEmpty()) return;
  ValorLinea& v = l.valores[size_t(l.Columna(columna))];
  if (v.clase != ValorLinea::Texto) return;
  const QVariant nueva = core::Lista_Modalidades_Actualizada(v.texto);
  if (nueva.isNull())
    v = ValorLinea();
  else
    v.texto = nueva.toString();
}

void Corrige_Linea(LineaInsert& l, int digito, const CodigosVigentes& vigentes) {
  const auto columna = [](const char* c) { return QStringList{QString::fromLatin1(c)}; };
  auto residuos = [&] {
    for (const auto& [de, a] : {std::pair{"L1/L2", "L7"}, std::pair{"L2/L1", "L7"}, std::pair{"B12", "BI2"},
                                std::pair{"B14", "BI4"}, std::pair{"RPM-04", "RPM/04"}})
      ReemplazaCodigo(l, {}, vigentes, de, a);
  };
  switch (Clase_Tabla(l.tabla)) {
    case Tabla::Otra:
      break;
    case Tabla::Fuenext:
      if (AlgunNulo(l))
        CorrigeCodigos(l, columna("fuex_clve"), vigentes, {{"ST", "ST1"}, {"FS", "FS1"}, {"TR", "TR1"}});
      break;
    case Tabla::Consumo:
      if (AlgunNulo(l))
        CorrigeCodigos(l, columna(l.Columna(QStringLiteral("comb_tecom")) >= 0 ? "comb_tecom" : "coen_tsum"), vigentes,
                       {{"RC", "RC1"}, {"CL", "RS1"}, {"MA", "RS2"}});
      break;
    case Tabla::Desagre:
      if (AlgunNulo(l) && !AlgunCodigo(l, "RI"))
        CorrigeCodigos(l, columna("dagr_dest"), vigentes,
                       {{"CR", "CR1"}, {"AL", "TAL"}, {"DR", "TDR"}, {"VE", "TVE"}});
      break;
    case Tabla::Matpri:
      // The older physical states; the chemical name's "ND" (not available) is no state.
      ReemplazaCodigo(l, columna("mapri_fis"), vigentes, "CP", "LA");
      ReemplazaCodigo(l, columna("mapri_fis"), vigentes, "ND", "S");
      break;
    case Tabla::Almacen:
      ReemplazaCodigo(l, Columnas_Almacen(l), vigentes, "CAJ", "CC");
      break;
    case Tabla::Procom: {
      ValorLinea* v = ValorDePieza(l, 14);
      TresDigitos(v);
      if (v && v->clase == ValorLinea::Nulo)
        *v = ValorLinea{ValorLinea::Numero, QStringLiteral("326"), false};
      ValorLinea* w = ValorDePieza(l, 19);
      if (w && w->EsTexto("0")) w->texto = QStringLiteral("340");
      break;
    }
    case Tabla::Contaparmnor: {
      ValorLinea* v = ValorDePieza(l, 19);
      if (v && v->EsTexto("13")) *v = ValorLinea{ValorLinea::Numero, QStringLiteral("99"), false};
      break;
    }
    case Tabla::Emidesagua:
    case Tabla::Totemisagua: {
      ValorLinea* v = ValorDePieza(l, Clase_Tabla(l.tabla) == Tabla::Emidesagua ? 6 : 4);
      static const char* const letras[][2] = {{"A", "1"},  {"B", "2"},  {"C", "3"}, {"D", "4"},  {"E", "5"},
                                              {"F", "6"},  {"G", "8"},  {"H", "9"}, {"I", "10"}, {"J", "11"},
                                              {"K", "12"}, {"L", "13"}, {"M", "14"}};
      if (v)
        for (const auto& par : letras)
          if (v->EsTexto(par[0])) v->texto = QString::fromLatin1(par[1]);
      break;
    }
    case Tabla::Gemarepe:
      residuos();
      break;
    case Tabla::Genalrep: {
      const int id = l.Columna(QStringLiteral("garp_id_rp"));
      if (id >= 0 && l.valores[size_t(id)].clase == ValorLinea::Nulo)
        l.valores[size_t(id)] = ValorLinea::DeTexto(QStringLiteral("O"));
      residuos();
      break;
    }
    case Tabla::Manrp:
      if (l.Columna(QStringLiteral("manr_empr_moma")) >= 0)
        ReemplazaCodigo(l, columna("manr_empr_moma"), vigentes, "CP2", "COP");
      break;
    case Tabla::Sustancias:
      for (const auto& [de, a] :
           {std::pair{"7440-47-3", "S/C3"}, std::pair{"7440-02-0", "S/C5"}, std::pair{"1333-82-0", "S/C3"},
            std::pair{"71432-2", "71-43-2"}, std::pair{"0124-38-9", "124-38-9"}, std::pair{"080-56-4", "57-12-5"},
            std::pair{"335-32-6", "S/C6"}, std::pair{"1317-36-8", "S/C6"}, std::pair{"7758-95-4", "S/C6"}})
        ReemplazaCodigo(l, {}, vigentes, de, a);
      break;
    case Tabla::Movsclasifica:
      if (!l.valores.empty()) {
        // The classification digit leads the first value.
        ValorLinea& v = l.valores[0];
        if ((v.clase == ValorLinea::Numero || v.clase == ValorLinea::Texto) && !v.texto.isEmpty())
          v.texto.replace(0, 1, QString::number(digito));
      }
      break;
  }
}

}  // namespace zqv::backup
