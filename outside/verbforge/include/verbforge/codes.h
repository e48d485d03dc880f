/* The grammatical codes shared by Verbforge, the translation engine and word
 * reduction.
 *
 * This is the one header that fixes these numbers: the engine's conjugation
 * wrappers, the word reduction library's form matching and the conjugation
 * library all include it, and the library's data files name tense rows with
 * the same numbers. Changing a value here changes the meaning of stored word
 * features and of the data files; the codes test records every value.
 *
 * Plain C so that any caller can include it; no storage, no functions with
 * linkage.
 */
#ifndef VERBFORGE_CODES_H_
#define VERBFORGE_CODES_H_

/* Languages: the LanguageId, passed to every call as decimal text ("0".."5"). */
enum VfLanguage {
  VF_LANGUAGE_SPANISH = 0,
  VF_LANGUAGE_ENGLISH = 1,
  VF_LANGUAGE_ITALIAN = 2,
  VF_LANGUAGE_GERMAN = 3,
  VF_LANGUAGE_FRENCH = 4,
  VF_LANGUAGE_PORTUGUESE = 5,
  VF_LANGUAGE_COUNT = 6
};

/* Moods. 0, 5 and 6 are the non-personal forms. */
enum VfMood {
  VF_MOOD_INFINITIVE = 0,
  VF_MOOD_INDICATIVE = 1,
  VF_MOOD_IMPERATIVE = 2,
  VF_MOOD_CONDITIONAL = 3,
  VF_MOOD_SUBJUNCTIVE = 4,
  VF_MOOD_GERUND = 5,
  VF_MOOD_PARTICIPLE = 6,
  VF_MOOD_COUNT = 7
};

/* Grouped moods: the moods a root list gives an ambiguous form ("come":
 * indicative or imperative). Each names the moods it stands for; a
 * conjugation asked in a grouped mood gives the form of the first of them
 * in the order indicative, subjunctive, imperative, conditional,
 * participle, infinitive (VfFirstMoodOfGroup). */
enum VfGroupedMood {
  VF_MOOD_SUBJ_IMP = 7,            /* subjunctive, imperative */
  VF_MOOD_SUBJ_IMP_IND = 8,        /* subjunctive, imperative, indicative */
  VF_MOOD_IMP_PART_IND = 9,        /* imperative, participle, indicative */
  VF_MOOD_SUBJ_IMP_IND_PART = 10,  /* subjunctive, imperative, indicative, participle */
  VF_MOOD_PART_IND = 11,           /* participle, indicative */
  VF_MOOD_IMP_IND = 12,            /* imperative, indicative */
  VF_MOOD_IMP_INF = 13,            /* imperative, infinitive */
  VF_MOOD_SUBJ_IND = 14,           /* subjunctive, indicative */
  VF_MOOD_COND_IND = 15,           /* conditional, indicative */
  VF_MOOD_SUBJ_PART = 16,          /* subjunctive, participle */
  VF_MOOD_GROUP_END = 17
};

/* The mood a conjugation uses for `mood`: a plain mood is itself, a grouped
 * mood its first mood in the order above; -1 for any other value. */
static inline int VfFirstMoodOfGroup(int mood) {
  switch (mood) {
    case VF_MOOD_SUBJ_IMP:
    case VF_MOOD_SUBJ_PART:
      return VF_MOOD_SUBJUNCTIVE;
    case VF_MOOD_SUBJ_IMP_IND:
    case VF_MOOD_IMP_PART_IND:
    case VF_MOOD_SUBJ_IMP_IND_PART:
    case VF_MOOD_PART_IND:
    case VF_MOOD_IMP_IND:
    case VF_MOOD_SUBJ_IND:
    case VF_MOOD_COND_IND:
      return VF_MOOD_INDICATIVE;
    case VF_MOOD_IMP_INF:
      return VF_MOOD_IMPERATIVE;
    default:
      return mood >= 0 && mood < VF_MOOD_COUNT ? mood : -1;
  }
}

/* Times (the engine's `Tense`). The imperative, the conditional and the
 * non-personal moods have one simple tense, which any time gives. */
enum VfTime {
  VF_TIME_PRESENT = 0,
  VF_TIME_PAST = 1,
  VF_TIME_FUTURE = 2,
  VF_TIME_IMPERFECT = 3,
  VF_TIME_COUNT = 4
};

/* Persons 0-2 with numbers 0-1 name the personal forms; the non-personal
 * forms are asked with person 3 and number 2 (callers may also pass their
 * word's person and number: a non-personal mood ignores them). */
enum VfPerson {
  VF_PERSON_FIRST = 0,
  VF_PERSON_SECOND = 1,
  VF_PERSON_THIRD = 2,
  VF_PERSON_NONE = 3
};

enum VfNumber {
  VF_NUMBER_SINGULAR = 0,
  VF_NUMBER_PLURAL = 1,
  VF_NUMBER_NONE = 2
};

/* The negation value of a conjugation: 1 asks for the negated form with the
 * language's own negation words ("no hablo", "does not walk"). */
enum VfNegation {
  VF_NEGATION_NONE = 0,
  VF_NEGATION_NEGATED = 1
};

/* The further verb feature of a conjugation (the engine's `Complex`):
 * 1 asks for the compound form, the verb's auxiliary in the asked mood and
 * time followed by the participle ("he hablado", "has walked"). Moods without
 * a compound form (imperative, participle) ignore it. Other values are kept
 * free for later features and give no form. */
enum VfVerbFeature {
  VF_FEATURE_SIMPLE = 0,
  VF_FEATURE_COMPOUND = 1
};

/* Gender, number and degree of agreement (the engine's `Gender`, `Number`,
 * `Grade`). In VfUserConcordWords a value 0 leaves that feature of the word
 * as it is, so the features compose one at a time on inflected forms. */
enum VfGender {
  VF_GENDER_MASCULINE = 0,
  VF_GENDER_FEMININE = 1,
  VF_GENDER_NEUTER = 2
};

enum VfDegree {
  VF_DEGREE_POSITIVE = 0,
  VF_DEGREE_COMPARATIVE = 1,
  VF_DEGREE_SUPERLATIVE = 2
};

/* Cases of the declension calls (the engine's `Declension`); languages
 * without cases ignore them. */
enum VfCase {
  VF_CASE_NONE = 0,
  VF_CASE_NOMINATIVE = 1,
  VF_CASE_ACCUSATIVE = 2,
  VF_CASE_DATIVE = 3,
  VF_CASE_GENITIVE = 4
};

/* Declension kind of an adjective, by the article before it (the engine's
 * `Article`: 0 none, 1 definite, 2 indefinite). */
enum VfDeclensionKind {
  VF_DECLENSION_STRONG = 0,
  VF_DECLENSION_WEAK = 1,
  VF_DECLENSION_MIXED = 2
};

/* VfTenseFlag of a tense row. */
enum VfTenseFlag {
  VF_TENSE_ENUMERATED = 0,
  VF_TENSE_NOT_ENUMERATED = 1
};

/* The text returned when a form does not exist (first person singular of
 * the imperative, a verb the language does not have). Callers treat a null
 * result as the empty text. */
#define VF_NO_FORM "-"

/* A separable verb's finite form comes back as "form.particle"
 * ("komme.an"); callers move the particle to its place. */
#define VF_PARTICLE_SEPARATOR '.'

/* True for the moods that have one form for every person. */
static inline int VfIsNonPersonalMood(int mood) {
  return mood == VF_MOOD_INFINITIVE || mood == VF_MOOD_GERUND || mood == VF_MOOD_PARTICIPLE;
}

#endif /* VERBFORGE_CODES_H_ */
