/*
 * Makes the add-in's ready-made failures, each a number with an English description; they are
 * returned, not thrown, so the throw is left to the caller.
 */
#include "addin/ErrorComplemento.h"

namespace ostrivale {

ErrorComplemento ErrorComplemento::Desbordamiento() { return {6, "Overflow"}; }
ErrorComplemento ErrorComplemento::TiposIncompatibles() { return {13, "Type mismatch"}; }
ErrorComplemento ErrorComplemento::ObjetoNoAsignado() { return {91, "Object variable not set"}; }
// An empty causa leaves out the colon as well: for miembro "Invalidate" the text is "The host
// refused 'Invalidate'", and with causa "busy" it goes on with ": busy".
ErrorComplemento ErrorComplemento::AnfitrionRehusa(const std::string& miembro, const std::string& causa) {
  return {438, "The host refused '" + miembro + "'" + (causa.empty() ? std::string() : ": " + causa)};
}

}  // namespace ostrivale
