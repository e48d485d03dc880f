// CFindVerboSeparableDe: a German verb particle at the end of its clause
// joined to its verb ("Er kommt morgen an." is read as ankommen).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "qob/word.h"
#include "qob/wordtypes/wordtype_stages.h"

namespace qob {

// Windows-1252; 230 particles, each between commas.
const std::string_view CFindVerboSeparableDe::kParticles =
    ","
    "ab,acht,an,aneinander,auf,aufeinander,aufrecht,aufw\xE4rts,aus,auseinander,bei,"
    "beieinander,beisammen,bekannt,bereit,besser,bestehen,bevor,blau,bleiben,blo\xDF,"
    "bloss,brach,breit,da,dabei,dagegen,daher,dahin,dahinter,dar,daran,darunter,"
    "dar\xFC" "ber,davon,dazu,dazwischen,dicht,dran,drauflos,drein,durch,durcheinander,"
    "ein,eis,empor,entgegen,entlang,fallen,fehl,fern,fertig,fest,flach,flott,"
    "fl\xF6ten,fort,frei,fremd,gefangen,gegen,gegen\xFC" "ber,geheim,gehen,gerade,gering,"
    "glatt,gleich,gro\xDF,gut,haften,halt,hand,haus,heilig,heim,heimlich,hei\xDF,hell,"
    "her,herab,heran,herauf,heraus,herbei,herein,herum,herunter,hervor,her\xFC" "ber,"
    "hier,hierher,hin,hinauf,hinaus,hindurch,hinein,hinter,hintereinander,"
    "hinterher,hinunter,hinweg,hinzu,hin\xFC" "ber,hoch,hof,hohn,hops,h\xE4ngen,h\xF6her,"
    "ineinander,inne,irre,kahl,kalt,kaputt,kehrt,kennen,klar,kleben,klein,knapp,"
    "kopf,krank,krumm,kund,kurz,k\xFCrzer,lahm,lang,leicht,lieb,liegen,locker,los,mal,"
    "maschine,ma\xDF,mit,nach,nackt,nahe,nieder,not,n\xE4her,ob,offen,preis,rad,ran,raus,"
    "rein,richtig,ruhig,rund,r\xFC" "ber,r\xFC" "ck,sauber,sausen,scharf,schief,schlapp,"
    "schlecht,schwarz,schwer,sch\xF6n,seil,sein,selig,sicher,sitzen,spazieren,spitz,"
    "stand,statt,staub,stecken,stehen,steif,stil,still,stramm,teil,tief,tot,"
    "trocken,um,umher,umhin,unter,untereinander,urauf,verloren,versch\xFCtt,vol,voll,"
    "vor,voran,voraus,vorbei,vorher,vorweg,vorw\xE4rts,vor\xFC" "ber,wach,wahr,warm,weg,weh,"
    "weis,weiter,wei\xDF,wett,wider,wieder,wohl,wund,zu,zufrieden,zurecht,zur\xFC" "ck,"
    "zusammen,zuvor,zuwider,\xFC" "bel,\xFC" "ber,\xFC" "berein,\xFC" "bereinander,\xFC" "berhand,\xFC" "brig,";

namespace {

// The particles of kParticles in byte order, made once: the stage asks for
// every word of a German text, and a search through the whole list per
// word made it a tenth of the cost of translating one.
const std::vector<std::string_view>& SortedParticles() {
  static const std::vector<std::string_view> sorted = [] {
    std::vector<std::string_view> particles;
    std::string_view rest = CFindVerboSeparableDe::kParticles;
    while (!rest.empty()) {
      const size_t comma = rest.find(',');
      const std::string_view item = rest.substr(0, comma);
      if (!item.empty()) particles.push_back(item);
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    std::sort(particles.begin(), particles.end());
    return particles;
  }();
  return sorted;
}

// Windows-1252 small letter of an ASCII or Latin-1 capital.
char Small(char c) {
  const auto u = static_cast<unsigned char>(c);
  const bool capital = (u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7);
  return capital ? static_cast<char>(u + 0x20) : c;
}

// A particle stands as it is written: "ist" (of "sein") or "geht" (of
// "gehen") ending a clause is that clause's own verb, not a particle.
bool WrittenAsRoot(const CWord& word) {
  if (word.Text.size() != word.Root.size()) return false;
  for (size_t i = 0; i < word.Text.size(); ++i) {
    if (Small(word.Text[i]) != word.Root[i]) return false;
  }
  return true;
}

// The particle a word ending a clause stands for, or "" for none. As a
// rule it is the word's root written as it is; a verb form that is spelt
// as a particle ("teil" of "teilen", "Ich nehme teil") is one by its text,
// the look-up of the joined verb then deciding.
std::string ParticleOf(const CWord& word) {
  if (CFindVerboSeparableDe::IsParticle(word.Root) && WrittenAsRoot(word)) return word.Root;
  if (!IsTypeInList(CFindVerboSeparableDe::kVerbTypes, "," + word.Type + ",")) return std::string();
  std::string small(word.Text);
  for (char& c : small) c = Small(c);
  return CFindVerboSeparableDe::IsParticle(small) ? small : std::string();
}

}  // namespace

bool CFindVerboSeparableDe::IsParticle(std::string_view root) {
  // No particle is empty or holds a comma, so neither finds one.
  const std::vector<std::string_view>& particles = SortedParticles();
  return std::binary_search(particles.begin(), particles.end(), root);
}

WordNode* CFindVerboSeparableDe::Step(WordNode* node, CWord* word) {
  if (word->Deleted) return node;
  const std::string particle = ParticleOf(*word);
  if (particle.empty()) return node;
  const WordNode* next = node->Next();
  if (!next || !next->Word() || !IsTypeInList(kClauseEndTypes, next->Word()->Type)) return node;

  // The walk is bounded so that a long run of particles (a list of them
  // between commas) costs time linear in the sentence; a verb stands far
  // closer to its particle than this in any real clause.
  size_t walked = 0;
  for (WordNode* back = node->Prev(); back && walked < kMaxWalk; back = back->Prev(), ++walked) {
    CWord* verb = back->Word();
    if (!verb || IsTypeInList(kSkippedTypes, verb->Type)) continue;
    // Only a verb takes a particle: joined to a pronoun, "sein" would make
    // "er ... sein" the possessive "seiner".
    if (!IsTypeInList(kVerbTypes, "," + verb->Type + ",")) continue;
    const std::string kept = verb->Root;
    verb->Root = particle + kept;
    if (LookupWord(*verb)) {
      word->Deleted = true;
      word->Type = "XX";
      break;
    }
    // A miss leaves the entry as it was (the look-up writes nothing then).
    verb->Root = kept;
  }
  return node;
}

}  // namespace qob
