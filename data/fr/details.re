(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(le|la|les) ([a-zA-ZÀ-ÖØ-öø-ÿ]+) plus ([a-zA-ZÀ-ÖØ-öø-ÿ]+)([.,;:!?]|$| d| que j| que tu| qu'| dans)
?1?2 ?3 ?2 plus ?4?5
(^|[.!?] |¿)C(e |')a été 
?1C'était 
(^|[.!?] |¿)Ce (ne |n')a pas été 
?1Ce n'était pas 
(^|[.!?] |¿)Ce (ne |n')a été pas 
?1Ce n'était pas 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])([nN])e([!.?,;:"»]|$)
?1?2on?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([qQ])uel (est|était|a été) (la|ma|ta|sa|cette|votre femme|ta femme) 
?1?2uelle ?3 ?4 
(^|[.!?] |¿)Il (ne |n')on 
?1On ne 
(^|[.!?] |¿)C(e |')(est|était) (difficile|facile|possible|impossible|important|nécessaire|recommandable|dangereux|interdit|agréable|utile|inutile|normal|bon|mauvais|préférable|intéressant|amusant|triste|dur|simple|compliqué|étrange|bizarre|urgent|essentiel|obligatoire|permis|juste|injuste|sain|ennuyeux|long|cher|gentil|poli|impoli|rare|logique|raisonnable|ridicule|stupide) ([aeiouhéèêâî][a-zA-ZÀ-ÖØ-öø-ÿ]*(er|ir|re))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Il ?3 ?4 d'?5?7
(^|[.!?] |¿)C(e |')(est|était) (difficile|facile|possible|impossible|important|nécessaire|recommandable|dangereux|interdit|agréable|utile|inutile|normal|bon|mauvais|préférable|intéressant|amusant|triste|dur|simple|compliqué|étrange|bizarre|urgent|essentiel|obligatoire|permis|juste|injuste|sain|ennuyeux|long|cher|gentil|poli|impoli|rare|logique|raisonnable|ridicule|stupide) ([a-zA-ZÀ-ÖØ-öø-ÿ]+(er|ir|re))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Il ?3 ?4 de ?5?7
(^|[.!?] |¿)Ce (ne |n')(est|était) pas (difficile|facile|possible|impossible|important|nécessaire|recommandable|dangereux|interdit|agréable|utile|inutile|normal|bon|mauvais|préférable|intéressant|amusant|triste|dur|simple|compliqué|étrange|bizarre|urgent|essentiel|obligatoire|permis|juste|injuste|sain|ennuyeux|long|cher|gentil|poli|impoli|rare|logique|raisonnable|ridicule|stupide) ([aeiouhéèêâî][a-zA-ZÀ-ÖØ-öø-ÿ]*(er|ir|re))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Il n'?3 pas ?4 d'?5?7
(^|[.!?] |¿)Ce (ne |n')(est|était) pas (difficile|facile|possible|impossible|important|nécessaire|recommandable|dangereux|interdit|agréable|utile|inutile|normal|bon|mauvais|préférable|intéressant|amusant|triste|dur|simple|compliqué|étrange|bizarre|urgent|essentiel|obligatoire|permis|juste|injuste|sain|ennuyeux|long|cher|gentil|poli|impoli|rare|logique|raisonnable|ridicule|stupide) ([a-zA-ZÀ-ÖØ-öø-ÿ]+(er|ir|re))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Il n'?3 pas ?4 de ?5?7
(^|[.!?] |¿)C(e |')a été (difficile|facile|possible|impossible|important|nécessaire|recommandable|dangereux|interdit|agréable|utile|inutile|normal|bon|mauvais|préférable|intéressant|amusant|triste|dur|simple|compliqué|étrange|bizarre|urgent|essentiel|obligatoire|permis|juste|injuste|sain|ennuyeux|long|cher|gentil|poli|impoli|rare|logique|raisonnable|ridicule|stupide) ([aeiouhéèêâî][a-zA-ZÀ-ÖØ-öø-ÿ]*(er|ir|re))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Il a été ?3 d'?4?6
(^|[.!?] |¿)C(e |')a été (difficile|facile|possible|impossible|important|nécessaire|recommandable|dangereux|interdit|agréable|utile|inutile|normal|bon|mauvais|préférable|intéressant|amusant|triste|dur|simple|compliqué|étrange|bizarre|urgent|essentiel|obligatoire|permis|juste|injuste|sain|ennuyeux|long|cher|gentil|poli|impoli|rare|logique|raisonnable|ridicule|stupide) ([a-zA-ZÀ-ÖØ-öø-ÿ]+(er|ir|re))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Il a été ?3 de ?4?6
(^|[.!?] |«)Que se passe( ici| là| là-bas| dehors)?( ?[?])
?1Que se passe-t-il?2?3
(^|[.!?] |«)(Alors|Mais|Et|Donc)(,?) qu(e s'est-il passé|e se passe-t-il|'est-il arrivé)
?1?2?3 Qu?4
([a-zà-ÿ,]) que s'est-il passé
?1 ce qui s'est passé
([a-zà-ÿ,]) que se passe-t-il
?1 ce qui se passe
([a-zà-ÿ,]) qu'est-il arrivé
?1 ce qui est arrivé
(^|[.!?] |«)(Alors|Mais|Et|Donc)(,?) Qu(e s'est-il passé|e se passe-t-il|'est-il arrivé)
?1?2?3 qu?4
([a-zà-ÿ,]) qu'est-ce que c'est
?1 ce que c'est
^([¡¿]?)Déjà (c'est|ce est|c'était|ce était) 
?1§?2 déjà 
^([¡¿]?)§c
?1C
^([¡¿]?)Déjà il y a 
?1Il y a déjà 
^([¡¿]?)Déjà je (a|ai|as|es|[a-zà-ÿ][a-zà-ÿ][a-zà-ÿ]+) 
?1Je ?2 déjà 
^([¡¿]?)Déjà tu (a|ai|as|es|[a-zà-ÿ][a-zà-ÿ][a-zà-ÿ]+) 
?1Tu ?2 déjà 
^([¡¿]?)Déjà il (a|ai|as|es|[a-zà-ÿ][a-zà-ÿ][a-zà-ÿ]+) 
?1Il ?2 déjà 
^([¡¿]?)Déjà elle (a|ai|as|es|[a-zà-ÿ][a-zà-ÿ][a-zà-ÿ]+) 
?1Elle ?2 déjà 
^([¡¿]?)Déjà on (a|ai|as|es|[a-zà-ÿ][a-zà-ÿ][a-zà-ÿ]+) 
?1On ?2 déjà 
^([¡¿]?)Déjà nous (a|ai|as|es|[a-zà-ÿ][a-zà-ÿ][a-zà-ÿ]+) 
?1Nous ?2 déjà 
^([¡¿]?)Déjà vous (a|ai|as|es|[a-zà-ÿ][a-zà-ÿ][a-zà-ÿ]+) 
?1Vous ?2 déjà 
^([¡¿]?)Déjà ils (a|ai|as|es|[a-zà-ÿ][a-zà-ÿ][a-zà-ÿ]+) 
?1Ils ?2 déjà 
^([¡¿]?)Déjà elles (a|ai|as|es|[a-zà-ÿ][a-zà-ÿ][a-zà-ÿ]+) 
?1Elles ?2 déjà 
^([¡¿]?)Déjà j'([a-zà-ÿ]+) 
?1J'?2 déjà 
^([¡¿]?)Seulement j'([a-zà-ÿ]+)([^a-zà-ÿ'])
?1J'?2 seulement?3
^([¡¿]?)Seulement je ([a-zà-ÿ]+)([^a-zà-ÿ'])
?1Je ?2 seulement?3
^([¡¿]?)Seulement tu ([a-zà-ÿ]+)([^a-zà-ÿ'])
?1Tu ?2 seulement?3
^([¡¿]?)Seulement il ([a-zà-ÿ]+)([^a-zà-ÿ'])
?1Il ?2 seulement?3
^([¡¿]?)Seulement elle ([a-zà-ÿ]+)([^a-zà-ÿ'])
?1Elle ?2 seulement?3
^([¡¿]?)Seulement on ([a-zà-ÿ]+)([^a-zà-ÿ'])
?1On ?2 seulement?3
^([¡¿]?)Seulement nous ([a-zà-ÿ]+)([^a-zà-ÿ'])
?1Nous ?2 seulement?3
^([¡¿]?)Seulement vous ([a-zà-ÿ]+)([^a-zà-ÿ'])
?1Vous ?2 seulement?3
^([¡¿]?)Seulement ils ([a-zà-ÿ]+)([^a-zà-ÿ'])
?1Ils ?2 seulement?3
^([¡¿]?)Seulement elles ([a-zà-ÿ]+)([^a-zà-ÿ'])
?1Elles ?2 seulement?3
^([¡¿]?)Jamais j'([a-zà-ÿ]+) 
?1Je n'?2 jamais 
^([¡¿]?)Jamais je ([a-zà-ÿ]+) 
?1Je ne ?2 jamais 
^([¡¿]?)Jamais tu ([a-zà-ÿ]+) 
?1Tu ne ?2 jamais 
^([¡¿]?)Jamais il ([a-zà-ÿ]+) 
?1Il ne ?2 jamais 
^([¡¿]?)Jamais elle ([a-zà-ÿ]+) 
?1Elle ne ?2 jamais 
^([¡¿]?)Jamais on ([a-zà-ÿ]+) 
?1On ne ?2 jamais 
^([¡¿]?)Jamais nous ([a-zà-ÿ]+) 
?1Nous ne ?2 jamais 
^([¡¿]?)Jamais vous ([a-zà-ÿ]+) 
?1Vous ne ?2 jamais 
^([¡¿]?)Jamais ils ([a-zà-ÿ]+) 
?1Ils ne ?2 jamais 
^([¡¿]?)Jamais elles ([a-zà-ÿ]+) 
?1Elles ne ?2 jamais 
^([¡¿]?)À il il 
?1Il 
^([¡¿]?)À il ils 
?1Ils 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(à|À|avec|Avec|pour|Pour|par|sans|Sans|contre|chez|vers|derrière|devant|entre) il([.,;:!?]|$| (et|mais|ou|avec|dans|pour|à|aussi|non)[^a-zA-ZÀ-ÖØ-öø-ÿ'])
?1?2 lui?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(à|À|avec|Avec|pour|Pour|par|sans|Sans|contre|chez|vers|derrière|devant|entre) ils([.,;:!?]|$| (et|mais|ou|avec|dans|pour|à|aussi|non)[^a-zA-ZÀ-ÖØ-öø-ÿ'])
?1?2 eux?3
^([¡¿]?)À elle il 
?1Elle 
^([¡¿]?)À lui il 
?1Il 
^([¡¿]?)À eux ils 
?1Ils 
^([¡¿]?)À elles ils 
?1Elles 
^([¡¿]?)À ([A-ZÀ-Ş][a-zA-ZÀ-ÖØ-öø-ÿ]+) (il|ils) 
?1?2 
^([¡¿]?)Pas encore (je|tu|il|elle|on|nous|vous|ils|elles) (((me|te|se|le|la|les|lui|leur|nous|vous) |[mtsl]')*)([a-zà-ÿ]+)([^a-zA-ZÀ-ÖØ-öø-ÿ'-]|$)
?1§?2 ne ?3?6 pas encore?7
^([¡¿]?)Toujours (je|tu|il|elle|on|nous|vous|ils|elles) 
?1§?2 toujours 
^([¡¿]?)Toujours j'([a-zà-ÿ]+) 
?1J'?2 toujours 
^([¡¿]?)Encore (je|tu|il|elle|on|nous|vous|ils|elles) 
?1§?2 encore 
^([¡¿]?)Encore j'([a-zà-ÿ]+) 
?1J'?2 encore 
^([¡¿]?)Vraiment (je|tu|il|elle|on|nous|vous|ils|elles) 
?1§?2 vraiment 
^([¡¿]?)Vraiment j'([a-zà-ÿ]+) 
?1J'?2 vraiment 
^([¡¿]?)Presque (je|tu|il|elle|on|nous|vous|ils|elles) 
?1§?2 presque 
^([¡¿]?)Presque j'([a-zà-ÿ]+) 
?1J'?2 presque 
(^|§|[,;:.!?¿¡"«] |[^a-zA-ZÀ-ÖØ-öø-ÿ](que|et|mais|si|quand|comme|parce que|car|alors) )([jJ]e|[tT]u|[iI]l|[eE]lle|[oO]n|[nN]ous|[vV]ous|[iI]ls|[eE]lles) (déjà|toujours|encore|vraiment|presque|maintenant|rarement|souvent|parfois|aussi|généralement|habituellement|normalement) (((me|te|se|nous|vous|le|la|les|lui|leur|y|en) |[mtsl]')*)([a-zà-ÿ]+)([^a-zA-ZÀ-ÖØ-öø-ÿ'-]|$)
?1?3 ?5?8 ?4?9
(^|§|[,;:.!?¿¡"«] |[^a-zA-ZÀ-ÖØ-öø-ÿ](que|et|mais|si|quand|comme|parce que|car|alors) )([jJ]e|[tT]u|[iI]l|[eE]lle|[oO]n|[nN]ous|[vV]ous|[iI]ls|[eE]lles) jamais (((me|te|se|nous|vous|le|la|les|lui|leur|y|en) |[mtsl]')*)([a-zà-ÿ]+)([^a-zA-ZÀ-ÖØ-öø-ÿ'-]|$)
?1?3 ne ?4?7 jamais?8
([a-zà-ÿ]) (déjà|toujours|encore|vraiment|presque|rarement|souvent|parfois|aussi|généralement|habituellement|normalement) (a|ai|as|avons|avez|ont|est|es|suis|sommes|êtes|sont|était|étais|étaient|avait|avais|avaient) 
?1 ?3 ?2 
^([¡¿]?)§j
?1J
^([¡¿]?)§t
?1T
^([¡¿]?)§i
?1I
^([¡¿]?)§e
?1E
^([¡¿]?)§o
?1O
^([¡¿]?)§n
?1N
^([¡¿]?)§v
?1V
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([mMtTsS])a ([aeiouéèêâîôûAEIOUÉ])
?1?2on ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([mM])(e |')ai([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2e suis?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([tT])(e |')as([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2'es?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([sS])(e |')a([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2'est?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([sS])(e |')ont([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2e sont?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN]ous) nous avons([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 nous sommes?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([sS])e sont ([a-zà-ÿ]+é)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2e sont ?3s?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN]ous) nous sommes ([a-zà-ÿ]+é)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 nous sommes ?3s?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([eE]lle) s'est ([a-zà-ÿ]+é)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 s'est ?3e?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([eE]lles) se sont ([a-zà-ÿ]+é)s([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 se sont ?3es?4
(^|[^a-zA-Zà-ÿÀ-ß])(L)[EA] ([AEIOUHÀÂÉÈÊËÎÏÔÛ])
?1?2'?3
(^|[^a-zA-Zà-ÿÀ-ß-])([lL])[ea] ([aeiouhàâéèêëîïôûAEIOUHÉ])
?1?2'?3
(^|[^a-zA-Zà-ÿÀ-ß])([dDjJcCnNsSmMtT])e ([aeiouhàâéèêëîïôûAEIOUHÉ])
?1?2'?3
(^|[^a-zA-Zà-ÿÀ-ß])([qQ]u)e ([aeiouhàâéèêëîïôûAEIOUHÉ])
?1?2'?3
(^|[^a-zA-Zà-ÿÀ-ß])(à|de) (le|les) (faire|dire|lire|écrire|rire|prendre|mettre|rendre|vendre|attendre|entendre|comprendre|apprendre|suivre|vivre|boire|croire|connaître|reconnaître|battre|perdre|conduire|traduire|construire|détruire|peindre|permettre|promettre|[a-zà-ÿ]+er|[a-zà-ÿ]+ir)([^a-zA-Zà-ÿÀ-ß'-]|$)
?1?2 ¤?3 ?4?5
(^|[^a-zA-Zà-ÿÀ-ß])(à|de) ¤(le|les) (dîner|déjeuner|soir|danger|étranger|cancer|hier|mer|premier|dernier|quartier|boucher|boulanger|devoir|pouvoir|plaisir|désir|souvenir|loisir|cuir|miroir|papier|escalier|métier|cahier|panier|hiver|fer|verger|clocher|sentier|chantier|dossier|grenier|rocher|cavalier|chevalier|policier|pompier|ouvrier|fermier|jardinier|cuisinier|banquier|courrier|voilier|collier|tablier|laboratoire|réfrigérateur|directoire)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?3 ?4?5
(^|[^a-zA-Zà-ÿÀ-ß])de le([^a-zA-Zà-ÿÀ-ß]|$)
?1du?2
(^|[^a-zA-Zà-ÿÀ-ß])à le([^a-zA-Zà-ÿÀ-ß]|$)
?1au?2
(^|[^a-zA-Zà-ÿÀ-ß])de les([^a-zA-Zà-ÿÀ-ß]|$)
?1des?2
(^|[^a-zA-Zà-ÿÀ-ß])à les([^a-zA-Zà-ÿÀ-ß]|$)
?1aux?2
([^a-zA-Zà-ÿÀ-ß])¤(le|les) 
?1?2 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(au|aux|du|des) (pas|jamais)( de | d'| )([a-zA-ZÀ-ÖØ-öø-ÿ])
?1?3 ?2 ?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(de|d') ?(pas|jamais)( de | d'| )le ([aeiouhéèêâîôAEIOUHÉ])
?1?3 de l'?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(de|d') ?(pas|jamais)( de | d'| )le 
?1?3 du 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(de|d') ?(pas|jamais)( de | d'| )les 
?1?3 des 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(de|d') ?(pas|jamais)( de | d'| )([aeiouhéèêâîôAEIOUHÉ])
?1?3 d'?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(de|d') ?(pas|jamais)( de | d'| )([a-zA-ZÀ-ÖØ-öø-ÿ])
?1?3 de ?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])qu'oui([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1que oui?2
(^|[.!?] |«)d'accord
?1D'accord
(^|[.!?] |«)Ça est 
?1C'est 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([lL]a|[dD]e la|[sS]a|[mM]a|[tT]a|[cC]ette|[àÀ]) morte([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 mort?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(gentil|gentille|gentils|gentilles) pour 
?1?2 avec 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])ça est 
?1c'est 
(^|[.!?] |«)(Combien d'|Combien de )([^?.!]*) (sont|est) là( [^?.!]*)?( ?[?])
?1?2?3 y a-t-il?5?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(n'y (a|avait|aura) pas) (quelques?|aucune?) ([aeiouhéèêâîôAEIOUHÉ])
?1?2 d'?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(n'y (a|avait|aura) pas) (quelques?|aucune?) 
?1?2 de 
([a-zà-ÿ]) BIEN([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1 bien?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])besoin (pas|jamais) 
?1?2 besoin 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])à (pas|jamais) le ([a-zA-ZÀ-ÖØ-öø-ÿ])
?1?2 au ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])à (pas|jamais) les ([a-zA-ZÀ-ÖØ-öø-ÿ])
?1?2 aux ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])à (pas|jamais) (la |l'|ce |cette |ces |mon |ma |mes |ton |ta |tes |son |sa |ses |notre |votre |nos |vos |leur |leurs )
?1?2 à ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN]'|[nN]e )(ai|as|a|avons|avez|ont|suis|es|est|sommes|êtes|sont) ([a-zA-ZÀ-ÖØ-öø-ÿ]+) pas([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?3 pas ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN]'|[nN]e )(ai|as|a|avons|avez|ont|avais|avait|avions|aviez|avaient|suis|es|est|sommes|êtes|sont|étais|était|étaient) ([a-zà-ÿ]+) jamais([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?3 jamais ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN]e )((me|te|se|nous|vous|le|la|les|lui|leur) |[mtsl]')(ai|as|a|avons|avez|ont|suis|es|est|sommes|êtes|sont) ([a-zA-ZÀ-ÖØ-öø-ÿ]+) pas([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?3?5 pas ?6?7
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN]e )((me|te|se|nous|vous|le|la|les) (le|la|les|lui|leur) |(me|te|se|nous|vous) l')(ai|as|a|avons|avez|ont|suis|es|est|sommes|êtes|sont) ([a-zA-ZÀ-ÖØ-öø-ÿ]+) pas([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?3?7 pas ?8?9
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])(le|la|les|l') ?(mon|ma|mes|ton|ta|tes|son|sa|ses|nos|vos|ce|cet|cette|ces) 
?1?3 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN])e me ([a-zà-ÿ]+)-toi de pas
?1?2e ?3-toi pas de moi
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN])e m'([a-zà-ÿ]+)-toi de pas
?1?2e ?3-toi pas de moi
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN])e le ([a-zà-ÿ]+)-toi de pas
?1?2e ?3-toi pas de lui
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN])e l'([a-zà-ÿ]+)-toi de pas
?1?2e ?3-toi pas de lui
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN])e la ([a-zà-ÿ]+)-toi de pas
?1?2e ?3-toi pas d'elle
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN])e les ([a-zà-ÿ]+)-toi de pas
?1?2e ?3-toi pas d'eux
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN])e nous ([a-zà-ÿ]+)-toi de pas
?1?2e ?3-toi pas de nous
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN])(e |')([aeiouhéèêâîy][a-zà-ÿ]*)-toi pas([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2e t'?4 pas?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN])(e |')([a-zà-ÿ]+)-toi pas([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2e te ?4 pas?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN])(e |')([a-zà-ÿ]+)-(nous|vous) pas([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2e ?5 ?4 pas?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([eE]lle (ne |n')?(est|était|sera|serait|soit|fut|a été|avait été|aura été)( pas| jamais| plus| déjà| bien| encore| toujours| très| si| trop| vite| enfin)?) ([a-zà-ÿ]+é|venu|parti|sorti|mort|devenu|revenu|descendu|parvenu)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?6e?7
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([eE]lles (ne |n')?(sont|étaient|seront|seraient|soient|furent|ont été|avaient été|auront été)( pas| jamais| plus| déjà| bien| encore| toujours| très| si| trop| vite| enfin)?) ([a-zà-ÿ]+é|venu|parti|sorti|mort|devenu|revenu|descendu|parvenu)s?([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?6es?7
(^|[.!?] |[,;] |[^a-zA-ZÀ-ÖØ-öø-ÿ]que )((La|Ma|Ta|Sa|Cette|Une|la|ma|ta|sa|cette|une) [a-zà-ÿœ-]+( [a-zà-ÿœ-]+)? (ne |n')?(est|sera|serait|soit|fut|a été|avait été|aura été)( pas| jamais| plus| déjà| bien| encore| toujours| très| si| trop| vite| enfin)?) ([a-zà-ÿ][a-zà-ÿ][a-zà-ÿ]+é|né|venu|parti|sorti|mort|devenu|revenu|descendu|parvenu)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?8e?9
(^|[.!?] |[,;] |[^a-zA-ZÀ-ÖØ-öø-ÿ]que )((La|Ma|Ta|Sa|Cette|Une|la|ma|ta|sa|cette|une) [a-zà-ÿœ-]+( [a-zà-ÿœ-]+)? (ne |n')?(était)( pas| jamais| plus| déjà| bien| encore| toujours| très| si| trop| vite| enfin)?) (allé|arrivé|né|venu|parti|sorti|mort|devenu|revenu|descendu|parvenu|tombé|resté|rentré|entré|retourné|monté|passé|décédé)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?8e?9
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([jJ]e (ne |n')?(peux|dois|veux|vais|voudrais|pourrais|devrais|sais|aimerais|préfère|préférerais|dois)( pas| jamais| plus| vraiment| encore| toujours)? )se 
?1?2me 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([jJ]e (ne |n')?(peux|dois|veux|vais|voudrais|pourrais|devrais|sais|aimerais|préfère|préférerais|dois)( pas| jamais| plus| vraiment| encore| toujours)? )s'
?1?2m'
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([tT]u (ne |n')?(peux|dois|veux|vas|voudrais|pourrais|devrais|sais|aimerais|préfères)( pas| jamais| plus| vraiment| encore| toujours)? )se 
?1?2te 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([tT]u (ne |n')?(peux|dois|veux|vas|voudrais|pourrais|devrais|sais|aimerais|préfères)( pas| jamais| plus| vraiment| encore| toujours)? )s'
?1?2t'
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN]ous (ne |n')?(pouvons|devons|voulons|allons|voudrions|pourrions|devrions|savons)( pas| jamais| plus| vraiment| encore| toujours)? )(se |s')
?1?2nous 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([vV]ous (ne |n')?(pouvez|devez|voulez|allez|voudriez|pourriez|devriez|savez)( pas| jamais| plus| vraiment| encore| toujours)? )(se |s')
?1?2vous 
^([A-ZÀ-Ş][a-zA-ZÀ-ÖØ-öø-ÿ]+) (le|la|les) me([.!]|$)
?1-?2-moi?3
^([A-ZÀ-Ş][a-zA-ZÀ-ÖØ-öø-ÿ]+) (le|la|les) te([.!]|$)
?1-?2-toi?3
^([A-ZÀ-Ş][a-zA-ZÀ-ÖØ-öø-ÿ]+) (le|la|les) se([.!]|$)
?1-?2-lui?3
^([A-ZÀ-Ş][a-zA-ZÀ-ÖØ-öø-ÿ]+) (le|la|les) (nous|vous|lui|leur)([.!]|$)
?1-?2-?3?4
^(Dis|Donne|Montre|Apporte|Passe|Explique|Envoie|Prête|Laisse|Écris|Raconte|Rends|Dites|Donnez|Montrez|Apportez|Passez|Expliquez|Envoyez|Prêtez|Laissez|Écrivez|Racontez|Rendez|Attends|Attendez|Fais|Faites|Aide|Aidez|Écoute|Écoutez|Regarde|Regardez|Appelle|Appelez|Excuse|Excusez|Pardonne|Pardonnez|Réveille|Réveillez|Prends|Prenez|Emmène|Emmenez|Suis|Suivez|Crois|Croyez|Sers|Servez|Présente|Présentez) me ([a-zà-ÿ])
?1-moi ?2
^(Dis|Donne|Montre|Apporte|Passe|Explique|Envoie|Prête|Laisse|Écris|Raconte|Rends|Dites|Donnez|Montrez|Apportez|Passez|Expliquez|Envoyez|Prêtez|Laissez|Écrivez|Racontez|Rendez|Attends|Attendez|Fais|Faites|Aide|Aidez|Écoute|Écoutez|Regarde|Regardez|Appelle|Appelez|Excuse|Excusez|Pardonne|Pardonnez|Réveille|Réveillez|Prends|Prenez|Emmène|Emmenez|Suis|Suivez|Crois|Croyez|Sers|Servez|Présente|Présentez) m'
?1-moi 
^(Dis|Donne|Montre|Apporte|Passe|Explique|Envoie|Prête|Laisse|Écris|Raconte|Rends|Dites|Donnez|Montrez|Apportez|Passez|Expliquez|Envoyez|Prêtez|Laissez|Écrivez|Racontez|Rendez|Attends|Attendez|Fais|Faites|Aide|Aidez|Écoute|Écoutez|Regarde|Regardez|Appelle|Appelez|Excuse|Excusez|Pardonne|Pardonnez|Réveille|Réveillez|Prends|Prenez|Emmène|Emmenez|Suis|Suivez|Crois|Croyez|Sers|Servez|Présente|Présentez) nous ([a-zà-ÿ])
?1-nous ?2
^([A-ZÀ-Ş][a-zA-ZÀ-ÖØ-öø-ÿ]+) me([.!]|$)
?1-moi?2
^([A-ZÀ-Ş][a-zA-ZÀ-ÖØ-öø-ÿ]+) te([.!]|$)
?1-toi?2
^([A-ZÀ-Ş][a-zA-ZÀ-ÖØ-öø-ÿ]+) (le|la|les|nous|vous|lui|leur)([.!]|$)
?1-?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(peux|peut|pouvez|pouvons|peuvent|veux|veut|voulez|voulons|veulent|dois|doit|devez|devons|doivent|vais|vas|va|allons|allez|vont|faut|pourrais|pourrait|pourriez|voudrais|voudrait|voudriez|devrais|devrait|devriez|pour|sans|à|de|aime|aimes|aimons|aimez|aiment|préfère|espère|sais|sait|savez)( pas| jamais)? ([a-zA-ZÀ-ÖØ-öø-ÿ]+(er|ir|re)) (nous|vous|lui|leur) 
?1?2?3 ?6 ?4 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(peux|peut|pouvez|pouvons|peuvent|veux|veut|voulez|voulons|veulent|dois|doit|devez|devons|doivent|vais|vas|va|allons|allez|vont|faut|pourrais|pourrait|pourriez|voudrais|voudrait|voudriez|devrais|devrait|devriez|pour|sans|à|de|aime|aimes|aimons|aimez|aiment|préfère|espère|sais|sait|savez)( pas| jamais)? ([aeiouhéèêâî][a-zA-ZÀ-ÖØ-öø-ÿ]*(er|ir|re)) (m|t)(e |')
?1?2?3 ?6'?4 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(peux|peut|pouvez|pouvons|peuvent|veux|veut|voulez|voulons|veulent|dois|doit|devez|devons|doivent|vais|vas|va|allons|allez|vont|faut|pourrais|pourrait|pourriez|voudrais|voudrait|voudriez|devrais|devrait|devriez|pour|sans|à|de|aime|aimes|aimons|aimez|aiment|préfère|espère|sais|sait|savez)( pas| jamais)? ([a-zA-ZÀ-ÖØ-öø-ÿ]+(er|ir|re)) (m|t)(e |')
?1?2?3 ?6e ?4 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([aeiouhéèêâî][a-zA-ZÀ-ÖØ-öø-ÿ]*(er|ir|re)) (le|la) (me|te|nous|vous)([.,;:!?]|$)
?1?5 l'?2?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+(er|ir|re)) (le|la|les) (me|te|nous|vous)([.,;:!?]|$)
?1?5 ?4 ?2?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+(er|ir|re)) (le|la|les) (lui|leur|se)([.,;:!?]|$)
?1?4 lui ?2?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])avoir (le|la) (me|te|nous|vous) ([a-zA-ZÀ-ÖØ-öø-ÿ]+)
?1?3 l'avoir ?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])avoir (le|la|les) (lui|leur) ([a-zA-ZÀ-ÖØ-öø-ÿ]+)
?1?2 ?3 avoir ?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])avoir (le|la) ([a-zA-ZÀ-ÖØ-öø-ÿ]+)
?1l'avoir ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])avoir (m|t)e ([a-zA-ZÀ-ÖØ-öø-ÿ]+)
?1?2'avoir ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])avoir (m|t|l)'([a-zA-ZÀ-ÖØ-öø-ÿ]+)
?1?2'avoir ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])d'(me|te|nous|vous|le|la|les|lui|leur) 
?1de ?2 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])d'(l|m|t)'
?1de ?2'
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])avoir (les|nous|vous|lui|leur) ([a-zA-ZÀ-ÖØ-öø-ÿ]+)
?1?2 avoir ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([aeiouhéèêâî][a-zA-ZÀ-ÖØ-öø-ÿ]*(er|ir|re)) (m|t|l)(e|a)([.,;:!?]|$)
?1?4'?2?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+(er|ir|re)) (me|te|le|la|les|nous|vous|lui|leur)([.,;:!?]|$)
?1?4 ?2?5
(^|[.!?] |¿)(Peux|Peut|Pouvez|Pouvons|Peuvent|Veux|Veut|Voulez|Voulons|Veulent|Dois|Doit|Devez|Devons|Doivent|Sais|Sait|Savez|Vas|Va|Allez|Allons|Vont) (nous|vous) ([a-zà-ÿ]+(er|ir|re))([^a-zA-ZÀ-ÖØ-öø-ÿ])
?1?2¤?3 ?4?6
(^|[.!?] )(A|Avait|Aura) (peur|faim|soif|sommeil|froid|chaud|raison|tort|besoin) (il|elle|on)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2-t-?4 ?3?5
(^|[.!?] )(As|Avez|Avons|Ont|Avais|Aviez|Avions|Avaient|Auras|Aurez) (peur|faim|soif|sommeil|froid|chaud|raison|tort|besoin) (tu|vous|nous|ils|elles)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2-?4 ?3?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])([jJ]e|[tT]u|[iI]l|[eE]lle|[oO]n|[nN]ous|[vV]ous|[iI]ls|[eE]lles|[nN]e|[A-Z][a-zà-ÿ]+) lui (le|la|les) 
?1?2 ?3 lui 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])([jJ]e|[tT]u|[iI]l|[eE]lle|[oO]n|[nN]ous|[vV]ous|[iI]ls|[eE]lles|[nN]e|[A-Z][a-zà-ÿ]+) lui l'
?1?2 le lui 
(^|[.!?] )(Es|Est|Sont|Êtes|Sommes|Suis|As|Ont|Avez|Avons|Peux|Peut|Pouvez|Pouvons|Peuvent|Veux|Veut|Voulez|Voulons|Veulent|Dois|Doit|Devez|Devons|Doivent|Sais|Sait|Savez|Vas|Allez|Vont|Étais|Était|Étiez|Étaient|Avais|Aviez|Avaient|Pourrais|Pourrait|Pourriez|Voudrais|Voudrait|Voudriez|Devrais|Devrait|Devriez|Serais|Serait|Seriez|Auras|Aurez|Seras|Serez) (tu|vous|nous|il|elle|ils|elles|on)([^a-zA-Zà-ÿÀ-ß][^.!?]*\?|\?)
?1?2-?3?4
([a-zA-ZÀ-ÖØ-öø-ÿ])¤
?1 
^([¡¿]?)([A-ZÀ-Ş][a-zà-ÿ]+ez) vous([^a-zA-ZÀ-ÖØ-öø-ÿ'][^.!?]*\?|\?)
?1?2-vous?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(me|te|nous|vous) se ([a-zà-ÿ])
?1?2 ?3
(^|[.!?] )(Où|Comment|Quand|Pourquoi|Combien|Que|Quel|Quelle|Quels|Quelles|Qui) (es|est|sont|êtes|sommes|suis|as|ont|avez|avons|peux|peut|pouvez|pouvons|peuvent|veux|veut|voulez|voulons|veulent|dois|doit|devez|devons|doivent|sais|sait|savez|vas|allez|étais|était|étiez|étaient|avais|aviez|avaient|pourrais|pourrait|pourriez|voudrais|voudrait|voudriez|devrais|devrait|devriez|serais|serait|seriez|auras|aurez|seras|serez) (tu|vous|nous|il|elle|ils|elles|on)([^a-zA-Zà-ÿÀ-ß][^.!?]*\?|\?)
?1?2 ?3-?4?5
(^|[.!?] )(A|Va|Aura|Sera|Était|Avait) (il|elle|on)([^a-zA-Zà-ÿÀ-ß][^.!?]*\?|\?)
?1?2-t-?3?4
(^|[.!?] )(Où|Comment|Quand|Pourquoi|Combien|Que|Quel|Quelle|Quels|Quelles|Qui) (a|va|aura|sera) (il|elle|on)([^a-zA-Zà-ÿÀ-ß][^.!?]*\?|\?)
?1?2 ?3-t-?4?5
(^|[.!?] )([¿¡]?)Qu'(es|est|sont|êtes|as|ont|avez|avons|étais|était|étiez|étaient|avais|aviez|avaient|auras|aurez|peux|peut|pouvez|veux|veut|voulez|dois|doit|devez|sais|sait|savez|vas|allez|fais|fait|faites|penses|pense|pensez) (tu|vous|nous|il|elle|ils|elles|on)([^a-zA-Zà-ÿÀ-ß][^.!?]*\?|\?)
?1?2Qu'?3-?4?5
(^|[.!?] )([¿¡]?)Qu'(a|aura|va) (il|elle|on)([^a-zA-Zà-ÿÀ-ß][^.!?]*\?|\?)
?1?2Qu'?3-t-?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(ont-ils|ont-elles|a-t-il|a-t-elle|a-t-on|Ont-ils|Ont-elles|A-t-il|A-t-elle|A-t-on) (ont|a) 
?1?2 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])ont-(ils|elles) sont 
?1sont-?2 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])Ont-(ils|elles) sont 
?1Sont-?2 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])a-t-(il|elle|on) est 
?1est-?2 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])A-t-(il|elle|on) est 
?1Est-?2 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])as-tu (allé|parti|venu|arrivé|revenu|retourné|tombé|mort|né|resté|devenu)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1es-tu ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])As-tu (allé|parti|venu|arrivé|revenu|retourné|tombé|mort|né|resté|devenu)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Es-tu ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])ont-ils viennent([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1sont-ils venus?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])ont-elles viennent([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1sont-elles venues?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])a-t-il vient([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1est-il venu?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])a-t-elle vient([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1est-elle venue?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])as-tu viens([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1es-tu venu?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Ee]lle) s'est (senti|assis)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 s'est ?3e?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])ont-ils (allé|parti|venu|arrivé|revenu|retourné|tombé|mort|né|resté|devenu)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1sont-ils ?2s?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])Ont-ils (allé|parti|venu|arrivé|revenu|retourné|tombé|mort|né|resté|devenu)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Sont-ils ?2s?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])ont-elles (allé|parti|venu|arrivé|revenu|retourné|tombé|mort|né|resté|devenu)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1sont-elles ?2es?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])Ont-elles (allé|parti|venu|arrivé|revenu|retourné|tombé|mort|né|resté|devenu)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Sont-elles ?2es?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])a-t-il (allé|parti|venu|arrivé|revenu|retourné|tombé|mort|né|resté|devenu)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1est-il ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])A-t-il (allé|parti|venu|arrivé|revenu|retourné|tombé|mort|né|resté|devenu)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Est-il ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])a-t-elle (allé|parti|venu|arrivé|revenu|retourné|tombé|mort|né|resté|devenu)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1est-elle ?2e?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])A-t-elle (allé|parti|venu|arrivé|revenu|retourné|tombé|mort|né|resté|devenu)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Est-elle ?2e?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([qQ]ue|[cC]omme) je([.,;:!?]|$)
?1?2 moi?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([qQ]ue|[cC]omme) tu([.,;:!?]|$)
?1?2 toi?3
^([¡¿]?)Que (tu|nous|vous|je) ([^?.!]*\?)
?1Qu'est-ce que ?2 ?3
^([¡¿]?)Que (le|la|les|mon|ma|mes|ton|ta|tes|son|sa|ses|notre|nos|votre|vos|leur|leurs|ce|cet|cette|ces|[A-Z][a-z]+) ([^?.!]*\?)
?1Qu'est-ce que ?2 ?3
^([¡¿]?)Que l'([^?.!]*\?)
?1Qu'est-ce que l'?2
^([¡¿]?)Qu'(il|elle|ils|elles|on) ([^?.!]*\?)
?1Qu'est-ce qu'?2 ?3
^([¡¿]?)Que j'([^?.!]*\?)
?1Qu'est-ce que j'?2
(, )que (tu|nous|vous|je) ([^?.!]*\?)
?1qu'est-ce que ?2 ?3
(, )qu'(il|elle|ils|elles|on) ([^?.!]*\?)
?1qu'est-ce qu'?2 ?3
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) je peux ([^?.!]*\?)
?1?2 puis-je ?3
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) je ([a-zà-ÿ]+) ([^?.!]*\?)
?1?2 est-ce que je ?3 ?4
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) j'([a-zà-ÿ]+) ([^?.!]*\?)
?1?2 est-ce que j'?3 ?4
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) je ([a-zà-ÿ]+)\?
?1?2 est-ce que je ?3?
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) j'([a-zà-ÿ]+)\?
?1?2 est-ce que j'?3?
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) nous ([a-zà-ÿ]+ons|sommes)([^a-zà-ÿ'][^?.!]*\?|\?)
?1?2 ?3-nous?4
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) (tu) (as|es) ([^?.!]*\?)
?1?2 ?4-?3 ?5
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) (vous) (avez|êtes) ([^?.!]*\?)
?1?2 ?4-?3 ?5
^([¡¿]?)(Où|Quand|Comment|Combien) (il|elle|ils|elles) (est|sont|était|étaient|sera|seront) ((le|la|les|l'|mon|ma|mes|ton|ta|tes|son|sa|ses|notre|votre|nos|vos|leur|leurs|ce|cet|cette|ces)[ a-zA-ZÀ-ÖØ-öø-ÿ][^?.!]*\?)
?1?2 ?4 ?5
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) (ils|elles) (ont|sont) ([^?.!]*\?)
?1?2 ?4-?3 ?5
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) (il|elle|on) a ([^?.!]*\?)
?1?2 a-t-?3 ?4
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) (il|elle|on) est( [^?.!]*\?|\?)
?1?2 est-?3?4
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) (tu) ([mtsl]'|les |nous |vous |lui |leur )(as|es) ([^?.!]*\?)
?1?2 ?4?5-?3 ?6
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) (vous) ([mtsl]'|les |nous |vous |lui |leur )(avez|êtes) ([^?.!]*\?)
?1?2 ?4?5-?3 ?6
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) (il|elle|on) ([mtsl]'|les |nous |vous |lui |leur )a ([^?.!]*\?)
?1?2 ?4a-t-?3 ?5
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) (il|elle|on) ([mtsl]'|les |nous |vous |lui |leur )est ([^?.!]*\?)
?1?2 ?4est-?3 ?5
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) (ils|elles) ([mtsl]'|les |nous |vous |lui |leur )(ont|sont) ([^?.!]*\?)
?1?2 ?4?5-?3 ?6
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) (ils|elles) ([a-zà-ÿ]+ent|vont|sont|ont|font)([^a-zà-ÿ'][^?.!]*\?|\?)
?1?2 ?4-?3?5
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) vous ([a-zà-ÿ]+ez|êtes|faites|dites)([^a-zà-ÿ'][^?.!]*\?|\?)
?1?2 ?3-vous?4
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) ([a-zà-ÿ]+[ae]) (il|elle|on)([^a-zà-ÿ'][^?.!]*\?|\?)
?1?2 ?3-t-?4?5
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) ([a-zà-ÿ]+) (il|elle|on|ils|elles)([^a-zà-ÿ'][^?.!]*\?|\?)
?1?2 ?3-?4?5
^([¡¿]?)(Où|Quand|Comment|Pourquoi|Combien|À quelle heure) ([a-zà-ÿ]+ez|êtes|faites|dites) vous([^a-zà-ÿ'][^?.!]*\?|\?)
?1?2 ?3-vous?4
^([¡¿]?)Était je 
?1Étais-je 
^([¡¿]?)Suis je 
?1Suis-je 
^([¡¿]?)Est (quelqu'un|tout le monde|tout|quelque chose) ([^?.!]*\?)
?1Est-ce que ?2 est ?3
^([¡¿]?)Était (quelqu'un|tout le monde|tout|quelque chose) ([^?.!]*\?)
?1Est-ce que ?2 était ?3
^([¡¿]?)Ne ([a-z' ]*)fasses pas([^a-zà-ÿ])
?1Ne ?2fais pas?3
^([¡¿]?)Ne ([a-z' ]*)dises pas([^a-zà-ÿ])
?1Ne ?2dis pas?3
^([¡¿]?)Ne ([a-z' ]*)prennes pas([^a-zà-ÿ])
?1Ne ?2prends pas?3
^([¡¿]?)Ne ([a-z' ]*)mettes pas([^a-zà-ÿ])
?1Ne ?2mets pas?3
^([¡¿]?)Ne ([a-z' ]*)viennes pas([^a-zà-ÿ])
?1Ne ?2viens pas?3
^([¡¿]?)Ne ([a-z' ]*)ailles pas([^a-zà-ÿ])
?1Ne ?2va pas?3
^([¡¿]?)Ne ([a-z' ]*)partes pas([^a-zà-ÿ])
?1Ne ?2pars pas?3
^([¡¿]?)Ne ([a-z' ]*)sortes pas([^a-zà-ÿ])
?1Ne ?2sors pas?3
^([¡¿]?)Ne ([a-z' ]*)écrives pas([^a-zà-ÿ])
?1Ne ?2écris pas?3
^([¡¿]?)Ne ([a-z' ]*)lises pas([^a-zà-ÿ])
?1Ne ?2lis pas?3
^([¡¿]?)Ne ([a-z' ]*)boives pas([^a-zà-ÿ])
?1Ne ?2bois pas?3
^([¡¿]?)Ne ([a-z' ]*)attendes pas([^a-zà-ÿ])
?1Ne ?2attends pas?3
^([¡¿]?)Ne ([a-z' ]*)perdes pas([^a-zà-ÿ])
?1Ne ?2perds pas?3
^([¡¿]?)Ne ([a-z' ]*)répondes pas([^a-zà-ÿ])
?1Ne ?2réponds pas?3
^([¡¿]?)Ne ([a-z' ]*)croies pas([^a-zà-ÿ])
?1Ne ?2crois pas?3
^([¡¿]?)Ne ([a-z' ]*)ouvres pas([^a-zà-ÿ])
?1Ne ?2ouvre pas?3
^([¡¿]?)Ne ([a-z' ]*)sois pas([^a-zà-ÿ])
?1Ne ?2sois pas?3
^([¡¿]?)N'(aies|ayez|ayons) (peur|faim|soif|froid|chaud|sommeil|honte|besoin) pas([^a-zà-ÿ])
?1N'?2 pas ?3?4
^([¡¿]?)N'aies pas([^a-zà-ÿ])
?1N'aie pas?2
^([¡¿]?)Ne ([a-z' ]*)aies pas([^a-zà-ÿ])
?1Ne ?2aie pas?3
^([¡¿]?)Ne ([a-z' ]*)saches pas([^a-zà-ÿ])
?1Ne ?2sache pas?3
^([¡¿]?)Ne ([a-z' ]*)veuilles pas([^a-zà-ÿ])
?1Ne ?2veuille pas?3
^([¡¿]?)Ne ([a-z' ]*)([a-zà-ÿ]+)es pas([^a-zà-ÿ])
?1Ne ?2?3e pas?4
^([¡¿]?)N'([a-zà-ÿ]+)es pas([^a-zà-ÿ])
?1N'?2e pas?3
^([¡¿]?)Ne ([a-z' ]*)fassiez pas([^a-zà-ÿ])
?1Ne ?2faites pas?3
^([¡¿]?)Ne ([a-z' ]*)disiez pas([^a-zà-ÿ])
?1Ne ?2dites pas?3
^([¡¿]?)Ne ([a-z' ]*)fassions pas([^a-zà-ÿ])
?1Ne ?2faisons pas?3
^([¡¿]?)Ne ([a-z' ]*)([a-zà-ÿ]+)iez pas([^a-zà-ÿ])
?1Ne ?2?3ez pas?4
^([¡¿]?)Ne ([a-z' ]*)([a-zà-ÿ]+)ions pas([^a-zà-ÿ])
?1Ne ?2?3ons pas?4
^([¡¿]?)Ne ([a-zà-ÿ' ]*[a-zà-ÿ]) pas (rien|personne)([^a-zà-ÿ])
?1Ne ?2 ?3?4
^([¡¿]?)Ne ([a-z' ]*)(fasse|fassent) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2faites ?4?5
^([¡¿]?)Ne ([a-z' ]*)(dise|disent) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2dites ?4?5
^([¡¿]?)Ne ([a-z' ]*)(prenne|prennent) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2prenez ?4?5
^([¡¿]?)Ne ([a-z' ]*)(vienne|viennent) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2venez ?4?5
^([¡¿]?)Ne ([a-z' ]*)(aille|aillent) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2allez ?4?5
^([¡¿]?)Ne ([a-z' ]*)(boive|boivent) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2buvez ?4?5
^([¡¿]?)Ne ([a-z' ]*)(soit|soient) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2soyez ?4?5
^([¡¿]?)Ne ((([a-z]+ )|([a-z]+'))*)(ait|aient) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2ayez ?7?8
^([¡¿]?)Ne ([a-z' ]*)(mette|mettent) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2mettez ?4?5
^([¡¿]?)Ne ([a-z' ]*)(parte|partent) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2partez ?4?5
^([¡¿]?)Ne ([a-z' ]*)(sorte|sortent) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2sortez ?4?5
^([¡¿]?)Ne ([a-z' ]*)(écrive|écrivent) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2écrivez ?4?5
^([¡¿]?)Ne ([a-z' ]*)(lise|lisent) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2lisez ?4?5
^([¡¿]?)Ne ([a-z' ]*)(attende|attendent) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2attendez ?4?5
^([¡¿]?)Ne ([a-z' ]*)(perde|perdent) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2perdez ?4?5
^([¡¿]?)Ne ([a-z' ]*)(réponde|répondent) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2répondez ?4?5
^([¡¿]?)Ne ([a-z' ]*)(croie|croient) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2croyez ?4?5
^([¡¿]?)Ne ([a-z' ]*)(puisse|puissent) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2pouvez ?4?5
^([¡¿]?)Ne ([a-z' ]*)(sache|sachent) (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2sachez ?4?5
^([¡¿]?)Ne ([a-z' ]*)([a-zàâçéêëîïôûùÿ]+)ent (pas|rien|jamais|plus)([^a-zà-ÿ])
?1Ne ?2?3ez ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(me|te|se) (rest[a-zA-ZÀ-ÖØ-öø-ÿ]*)
?1?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(me|te|se) (suis|es|est|sommes|êtes|sont) (rest[a-zA-ZÀ-ÖØ-öø-ÿ]*)
?1?3 ?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])[mts]'(es|est) (rest[a-zA-ZÀ-ÖØ-öø-ÿ]*)
?1?2 ?3
^([¡¿]?)Reste t'
?1Reste 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Cc])'([aeiouhéèêâî])
?1?2et ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Cc])et (est|était|étaient|a|avait|aurait|en|ont|es|étais)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2'?3?4
([a-zà-ÿ']) pas ni 
?1 ni 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN]e |[nN]')(y a|y avait|y aura|[a-zà-ÿ]+) pas plus qu(e (un|une|des|le|la|les|du|de|ça|cela|deux|trois|quatre|cinq|six|dix|cent|mille|[0-9])|'un|'une)([^a-zA-ZÀ-ÖØ-öø-ÿ])
?1?2?3 qu?4?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])((m|t|l)'|(me|te|nous|vous|les|lui|leur) )?(as|es) ([a-zà-ÿ]+)-tu([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?5-tu ?6?7
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN]e |[nN]')(dois|doit|devons|devez|doivent|peux|peut|pouvons|pouvez|peuvent|veux|veut|voulons|voulez|veulent|vais|vas|va|allons|allez|vont|sais|sait|savons|savez|savent|faut) ([a-zà-ÿ]+(er|ir|re)) rien([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?3 rien ?4?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([jJ])'([a-zà-ÿ]+) (probablement|juste|seulement|finalement|simplement|toujours|souvent|jamais|déjà|vraiment|aussi|presque|encore|rarement|parfois|généralement|habituellement|normalement|certainement|enfin) (le|la|les|me|te|nous|vous|lui|leur)([.,;:!?]|$)
?1?2e µ?5 ?3 ?4?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([jJ])'([a-zà-ÿ]+) (le|la|les|me|te|nous|vous|lui|leur) (probablement|juste|seulement|finalement|simplement|toujours|souvent|jamais|déjà|vraiment|aussi|presque|encore|rarement|parfois|généralement|habituellement|normalement|certainement|enfin)([.,;:!?]|$)
?1?2e µ?4 ?3 ?5?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([jJ])'([a-zà-ÿ]+) (l|m|t)'(aussi|encore|enfin|habituellement)([.,;:!?]|$)
?1?2e µ?4e ?3 ?5?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([jJ]e|[tT]u|[iI]l|[eE]lle|[oO]n|[nN]ous|[vV]ous|[iI]ls|[eE]lles) (ne |n')?([a-zà-ÿ]+) (probablement|juste|seulement|finalement|simplement|toujours|souvent|jamais|déjà|vraiment|aussi|presque|encore|rarement|parfois|généralement|habituellement|normalement|certainement|enfin) (le|la|les|me|te|nous|vous|lui|leur)([.,;:!?]|$)
?1?2 ?3µ?6 ?4 ?5?7
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([jJ]e|[tT]u|[iI]l|[eE]lle|[oO]n|[nN]ous|[vV]ous|[iI]ls|[eE]lles) (ne |n')?([a-zà-ÿ]+) (le|la|les|me|te|nous|vous|lui|leur) (probablement|juste|seulement|finalement|simplement|toujours|souvent|jamais|déjà|vraiment|aussi|presque|encore|rarement|parfois|généralement|habituellement|normalement|certainement|enfin)([.,;:!?]|$)
?1?2 ?3µ?5 ?4 ?6?7
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([jJ]e|[tT]u|[iI]l|[eE]lle|[oO]n|[nN]ous|[vV]ous|[iI]ls|[eE]lles) (ne |n')?([a-zà-ÿ]+) (l|m|t)'(aussi|encore|enfin|habituellement)([.,;:!?]|$)
?1?2 ?3µ?5e ?4 ?6?7
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([jJ]e|[tT]u|[iI]l|[eE]lle|[oO]n|[nN]ous|[vV]ous|[iI]ls|[eE]lles) (probablement|juste|seulement|même|finalement|simplement|toujours|souvent|déjà|vraiment|aussi|presque|encore|rarement|parfois|généralement|habituellement|normalement|certainement|enfin) (ai|as|a|avons|avez|ont) ([a-zà-ÿ]+) (le|la|les|me|te|nous|vous|lui|leur)([.,;:!?]|$)
?1?2 µ?6 ?4 ?3 ?5?7
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([jJ]e|[tT]u|[iI]l|[eE]lle|[oO]n|[nN]ous|[vV]ous|[iI]ls|[eE]lles) (probablement|juste|seulement|même|finalement|simplement|toujours|souvent|déjà|vraiment|aussi|presque|encore|rarement|parfois|généralement|habituellement|normalement|certainement|enfin) ([a-zà-ÿ]+) (le|la|les|me|te|nous|vous|lui|leur)([.,;:!?]|$)
?1?2 µ?5 ?4 ?3?6
([nN])'µ
?1e µ
µl(e|a) ([aeiouhéèêâî])
l'?2
µ(m|t)e ([aeiouhéèêâî])
?1'?2
µ

(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([dD]is|[dD]ites)-(moi|lui|leur|nous) (je |j'|tu |nous |vous )
?1?2-?3 que ?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([dD]is|[dD]ites)-(moi|lui|leur|nous) (il|elle|on|ils|elles) 
?1?2-?3 qu'?4 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ-])(ai|as|a|avons|avez|ont)( pas| jamais| plus)? eu (besoin|faim|peur|soif|froid|chaud|raison|tort|sommeil|envie)([^a-zA-ZÀ-ÖØ-öø-ÿ'-]|$)
?1¦av¦?2?3 ?4?5
((dit|pensé|cru|écrit|expliqué|répondu|promis|savais|savait|pensais|pensait|croyais|croyait)[^.,;:!?]* qu(e |')([jJ]e |tu |il |elle |on |nous |vous |ils |elles |j')(ne |n')?((me|te|le|la|les|nous|vous|lui|leur) |[mtl]')?)(ai|as|a|avons|avez|ont) su([^a-zA-ZÀ-ÖØ-öø-ÿ'-]|$)
?1¦sav¦?8?9
((dit|pensé|cru|écrit|expliqué|répondu|promis|savais|savait|pensais|pensait|croyais|croyait)[^.,;:!?]* qu(e |')([jJ]e |tu |il |elle |on |nous |vous |ils |elles |j')(ne |n')?((me|te|le|la|les|nous|vous|lui|leur) |[mtl]')?)(ai|as|a|avons|avez|ont) voulu([^a-zA-ZÀ-ÖØ-öø-ÿ'-]|$)
?1¦voul¦?8?9
((dit|pensé|cru|écrit|expliqué|répondu|promis|savais|savait|pensais|pensait|croyais|croyait)[^.,;:!?]* qu(e |')([jJ]e |tu |il |elle |on |nous |vous |ils |elles |j')(ne |n')?((me|te|le|la|les|nous|vous|lui|leur) |[mtl]')?)(ai|as|a|avons|avez|ont) pu([^a-zA-ZÀ-ÖØ-öø-ÿ'-]|$)
?1¦pouv¦?8?9
((dit|pensé|cru|écrit|expliqué|répondu|promis|savais|savait|pensais|pensait|croyais|croyait)[^.,;:!?]* qu(e |')([jJ]e |tu |il |elle |on |nous |vous |ils |elles |j')(ne |n')?((me|te|le|la|les|nous|vous|lui|leur) |[mtl]')?)(ai|as|a|avons|avez|ont) aimé([^a-zA-ZÀ-ÖØ-öø-ÿ'-]|$)
?1¦aim¦?8?9
((dit|pensé|cru|écrit|expliqué|répondu|promis|savais|savait|pensais|pensait|croyais|croyait)[^.,;:!?]* qu(e |')([jJ]e |tu |il |elle |on |nous |vous |ils |elles |j')(ne |n')?((me|te|le|la|les|nous|vous|lui|leur) |[mtl]')?)(ai|as|a|avons|avez|ont) eu([^a-zA-ZÀ-ÖØ-öø-ÿ'-]|$)
?1¦av¦?8?9
((dit|pensé|cru|écrit|expliqué|répondu|promis|savais|savait|pensais|pensait|croyais|croyait)[^.,;:!?]* qu(e |')([jJ]e |tu |il |elle |on |nous |vous |ils |elles |j')(ne |n')?((me|te|le|la|les|nous|vous|lui|leur) |[mtl]')?)(ai|as|a|avons|avez|ont) détesté([^a-zA-ZÀ-ÖØ-öø-ÿ'-]|$)
?1¦détest¦?8?9
((dit|pensé|cru|écrit|expliqué|répondu|promis|savais|savait|pensais|pensait|croyais|croyait)[^.,;:!?]* qu(e |')([jJ]e |tu |il |elle |on |nous |vous |ils |elles |j')(ne |n')?((me|te|le|la|les|nous|vous|lui|leur) |[mtl]')?)(ai|as|a|avons|avez|ont) connu([^a-zA-ZÀ-ÖØ-öø-ÿ'-]|$)
?1¦connaiss¦?8?9
¦([a-zé]+)¦ai([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
¦?1ais?2
¦([a-zé]+)¦as([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
¦?1ais?2
¦([a-zé]+)¦a([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
¦?1ait?2
¦([a-zé]+)¦avons([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
¦?1ions?2
¦([a-zé]+)¦avez([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
¦?1iez?2
¦([a-zé]+)¦ont([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
¦?1aient?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([jJnNlmtLMT])'¦([bcdfgjklmnpqrstvwxz])
?1?2e ?3
¦

(^|[.!?] )Laisse (le|la|les|lui|leur|nous) 
?1Laisse-?2 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(Êtes|êtes|[a-zA-ZÀ-ÖØ-öø-ÿ]+ez)-tu([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2-vous?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(je ne |je |Je ne |Je |tu ne |tu |Tu ne |Tu |il ne |il |Il ne |Il |elle ne |elle |Elle ne |Elle |on ne |on |On ne |On |ils ne |ils |Ils ne |Ils |elles ne |elles |Elles ne |Elles |nous ne |nous |Nous ne |Nous |vous ne |vous |Vous ne |Vous )(me|te|se|nous|vous) (le|la|les) (peux|peut|pouvons|pouvez|peuvent|veux|veut|voulons|voulez|veulent|dois|doit|devons|devez|doivent|vais|vas|va|allons|allez|vont|sais|sait|savons|savez|savent|pourrais|pourrait|voudrais|voudrait|devrais|devrait)( pas| jamais| plus| rien)? ([^aeiouyhéèêâîô AEIOUYHÉÈÊÂÎÔ][a-zA-ZÀ-ÖØ-öø-ÿ]*re?)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?5?6 ?3 ?4 ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(je ne |je |Je ne |Je |tu ne |tu |Tu ne |Tu |il ne |il |Il ne |Il |elle ne |elle |Elle ne |Elle |on ne |on |On ne |On |ils ne |ils |Ils ne |Ils |elles ne |elles |Elles ne |Elles |nous ne |nous |Nous ne |Nous |vous ne |vous |Vous ne |Vous )(me|te|se|nous|vous) (le|la) (peux|peut|pouvons|pouvez|peuvent|veux|veut|voulons|voulez|veulent|dois|doit|devons|devez|doivent|vais|vas|va|allons|allez|vont|sais|sait|savons|savez|savent|pourrais|pourrait|voudrais|voudrait|devrais|devrait)( pas| jamais| plus| rien)? ([aeiouyhéèêâîô][a-zA-ZÀ-ÖØ-öø-ÿ]*re?)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?5?6 ?3 l'?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(je ne |je |Je ne |Je |tu ne |tu |Tu ne |Tu |il ne |il |Il ne |Il |elle ne |elle |Elle ne |Elle |on ne |on |On ne |On |ils ne |ils |Ils ne |Ils |elles ne |elles |Elles ne |Elles |nous ne |nous |Nous ne |Nous |vous ne |vous |Vous ne |Vous )(me|te|se|nous|vous) (les) (peux|peut|pouvons|pouvez|peuvent|veux|veut|voulons|voulez|veulent|dois|doit|devons|devez|doivent|vais|vas|va|allons|allez|vont|sais|sait|savons|savez|savent|pourrais|pourrait|voudrais|voudrait|devrais|devrait)( pas| jamais| plus| rien)? ([aeiouyhéèêâîô][a-zA-ZÀ-ÖØ-öø-ÿ]*re?)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?5?6 ?3 ?4 ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(je ne |je |Je ne |Je |tu ne |tu |Tu ne |Tu |il ne |il |Il ne |Il |elle ne |elle |Elle ne |Elle |on ne |on |On ne |On |ils ne |ils |Ils ne |Ils |elles ne |elles |Elles ne |Elles |nous ne |nous |Nous ne |Nous |vous ne |vous |Vous ne |Vous )(me|te|se|le|la) (peux|peut|pouvons|pouvez|peuvent|veux|veut|voulons|voulez|veulent|dois|doit|devons|devez|doivent|vais|vas|va|allons|allez|vont|sais|sait|savons|savez|savent|pourrais|pourrait|voudrais|voudrait|devrais|devrait)( pas| jamais| plus| rien)? ([^aeiouyhéèêâîô AEIOUYHÉÈÊÂÎÔ][a-zA-ZÀ-ÖØ-öø-ÿ]*re?)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?4?5 ?3 ?6?7
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(je ne |je |Je ne |Je |tu ne |tu |Tu ne |Tu |il ne |il |Il ne |Il |elle ne |elle |Elle ne |Elle |on ne |on |On ne |On |ils ne |ils |Ils ne |Ils |elles ne |elles |Elles ne |Elles |nous ne |nous |Nous ne |Nous |vous ne |vous |Vous ne |Vous )(m|t|s|l)(e|a) (peux|peut|pouvons|pouvez|peuvent|veux|veut|voulons|voulez|veulent|dois|doit|devons|devez|doivent|vais|vas|va|allons|allez|vont|sais|sait|savons|savez|savent|pourrais|pourrait|voudrais|voudrait|devrais|devrait)( pas| jamais| plus| rien)? ([aeiouyhéèêâîô][a-zA-ZÀ-ÖØ-öø-ÿ]*re?)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?5?6 ?3'?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(je ne |je |Je ne |Je |tu ne |tu |Tu ne |Tu |il ne |il |Il ne |Il |elle ne |elle |Elle ne |Elle |on ne |on |On ne |On |ils ne |ils |Ils ne |Ils |elles ne |elles |Elles ne |Elles |nous ne |nous |Nous ne |Nous |vous ne |vous |Vous ne |Vous )(les|nous|vous|lui|leur) (peux|peut|pouvons|pouvez|peuvent|veux|veut|voulons|voulez|veulent|dois|doit|devons|devez|doivent|vais|vas|va|allons|allez|vont|sais|sait|savons|savez|savent|pourrais|pourrait|voudrais|voudrait|devrais|devrait)( pas| jamais| plus| rien)? ([a-zA-ZÀ-ÖØ-öø-ÿ]+re?)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?4?5 ?3 ?6?7
(^|[^0-9])(:m) (de |d')(janvier|février|mars|avril|mai|juin|juillet|août|septembre|octobre|novembre|décembre) (de |d')(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1?2 ?4 ?6?7
(^|[^0-9])(:m) (de |d')(janvier|février|mars|avril|mai|juin|juillet|août|septembre|octobre|novembre|décembre)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])sur (janvier|février|mars|avril|mai|juin|juillet|août|septembre|octobre|novembre|décembre) (:m), (1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1le ?3 ?2 ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])sur (janvier|février|mars|avril|mai|juin|juillet|août|septembre|octobre|novembre|décembre) (:m)([^0-9]|$)
?1le ?3 ?2?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(janvier|février|mars|avril|mai|juin|juillet|août|septembre|octobre|novembre|décembre) (:m), (1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1?3 ?2 ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])dans (1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1en ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])Dans (1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1En ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])sur (:m) (janvier|février|mars|avril|mai|juin|juillet|août|septembre|octobre|novembre|décembre)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1le ?2 ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(dans) le (1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1en ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(Dans) le (1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1En ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Jj]e) ne j'
?1?2 n'
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Jj]e) ne je 
?1?2 ne 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Tt]u|[Ii]l|[Ee]lle) ne (tu|il|elle) ([aeiouhyéèêAEIOUH])
?1?2 n'?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Tt]u|[Ii]l|[Ee]lle) ne (tu|il|elle) 
?1?2 ne 
(^|[.!?] )(Ne |N')j'
?1Je n'
(^|[.!?] )(Ne |N')je 
?1Je ne 
(^|[.!?] )(Ne |N')il ([aeiouhyéèêAEIOUH])
?1Il n'?3
(^|[.!?] )(Ne |N')il 
?1Il ne 
(^|[.!?] )(Ne |N')elle ([aeiouhyéèêAEIOUH])
?1Elle n'?3
(^|[.!?] )(Ne |N')elle 
?1Elle ne 
(^|[.!?] )(Ne |N')tu ([aeiouhyéèêAEIOUH])
?1Tu n'?3
(^|[.!?] )(Ne |N')tu 
?1Tu ne 
([ ']|^)(ne|n') j'
?1je n'
( )(ne|n') (je|tu|il|elle) ([aeiouhyéèêAEIOUH])
?1?3 n'?4
( )(ne|n') (je|tu|il|elle) 
?1?3 ne 
( )n'(il|elle) ([aeiouhyéèêAEIOUH])
?1?2 n'?3
( )n'(il|elle) 
?1?2 ne 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Qq]u)e (il|elle|ils|elles) 
?1?2'?3 
(^|[.!?] )Il est (un|une|le|la|les|mon|ma|mes|ton|ta|tes|son|sa|ses|notre|nos|votre|vos|leur|leurs|ce|cet|cette|ces) 
?1C'est ?2 
(^|[.!?] )Il était (un|une|le|la|les|mon|ma|mes|ton|ta|tes|son|sa|ses|notre|nos|votre|vos|leur|leurs|ce|cet|cette|ces) 
?1C'était ?2 
(^|[.!?] )Il est l'
?1C'est l'
(^|[.!?] )Il était l'
?1C'était l'
(^|[^a-zA-Zà-ÿÀ-ß])([sS])i (ils?)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2'?3?4
(^|[.!?] |, )(Nous|Ils|Elles|Vous|nous|ils|elles|vous) (tous|toutes) ([a-zà-ÿ]+'|[mtsl]e |[nv]ous |les? |la |leur |lui )?([a-zà-ÿ]+)([^a-zà-ÿ'-])
?1?2 ?4?5 ?3?6
(^|[^a-zA-Zà-ÿÀ-ß])([dDjJ])'([mtsl])'
?1?2e ?3'
(^|[^a-zA-Zà-ÿÀ-ß])([qQ])u'est (le|mon|ton|son|notre|votre|leur) ([^?.!]*\?)
?1?2uel est ?3 ?4
(^|[^a-zA-Zà-ÿÀ-ß])([qQ])u'est (la|ma|ta|sa) ([^?.!]*\?)
?1?2uelle est ?3 ?4
(^|[^a-zA-Zà-ÿÀ-ß])([a-zà-ÿ]+(er|ir)|sais|sait|savons|savez|savent|dis|dit|disons|dites|comprends|comprend|vois|voit|demande|demandes|explique|expliques|montre|montres|raconte|racontes|oublie|oublies|sur) qu'(est|était) 
?1?2 ce qui ?4 
([a-zà-ÿ]) qu'(est|était) 
?1 qui ?2 
(^|[^a-zA-Zà-ÿÀ-ß])([Pp])eux (je |j')
?1?2uis-je 
(^|[^a-zA-Zà-ÿÀ-ß])([Dd]ois|[Pp]ourrais|[Dd]evrais|[Vv]oudrais|[Vv]ais|[Ss]ais|[Aa]i|[Aa]vais|[Ss]erais|[Aa]urais|[Pp]ouvais|[Dd]evais) (je |j')
?1?2-je 
(^|[^a-zA-Zà-ÿÀ-ß])([jJ])e juste (ai|suis) 
?1?2e ?3 juste 
(^|[^a-zA-Zà-ÿÀ-ß])([tT]u|[iI]l|[eE]lle|[oO]n|[nN]ous|[vV]ous|[iI]ls|[eE]lles) juste (es|as|est|a|sommes|avons|êtes|avez|sont|ont) 
?1?2 ?3 juste 
(^|[^a-zA-Zà-ÿÀ-ß])([jJ])e ai juste 
?1?2'ai juste 
(^|[^a-zA-Zà-ÿÀ-ß])([jJ])'ai juste ([a-zà-ÿ]+(é|ée|és|ées|i|ie|is|ies|u|ue|us|ues|it|ite|its|ise|ises|ert|erte|orte?s?))([^a-zA-Zà-ÿÀ-ß])
?1?2e viens QQJDE ?3?5
(^|[^a-zA-Zà-ÿÀ-ß])([tT])u as juste ([a-zà-ÿ]+(é|ée|és|ées|i|ie|is|ies|u|ue|us|ues|it|ite|its|ise|ises|ert|erte|orte?s?))([^a-zA-Zà-ÿÀ-ß])
?1?2u viens QQJDE ?3?5
(^|[^a-zA-Zà-ÿÀ-ß])([iI])l a juste ([a-zà-ÿ]+(é|ée|és|ées|i|ie|is|ies|u|ue|us|ues|it|ite|its|ise|ises|ert|erte|orte?s?))([^a-zA-Zà-ÿÀ-ß])
?1?2l vient QQJDE ?3?5
(^|[^a-zA-Zà-ÿÀ-ß])([eE])lle a juste ([a-zà-ÿ]+(é|ée|és|ées|i|ie|is|ies|u|ue|us|ues|it|ite|its|ise|ises|ert|erte|orte?s?))([^a-zA-Zà-ÿÀ-ß])
?1?2lle vient QQJDE ?3?5
(^|[^a-zA-Zà-ÿÀ-ß])([oO])n a juste ([a-zà-ÿ]+(é|ée|és|ées|i|ie|is|ies|u|ue|us|ues|it|ite|its|ise|ises|ert|erte|orte?s?))([^a-zA-Zà-ÿÀ-ß])
?1?2n vient QQJDE ?3?5
(^|[^a-zA-Zà-ÿÀ-ß])([nN])ous avons juste ([a-zà-ÿ]+(é|ée|és|ées|i|ie|is|ies|u|ue|us|ues|it|ite|its|ise|ises|ert|erte|orte?s?))([^a-zA-Zà-ÿÀ-ß])
?1?2ous venons QQJDE ?3?5
(^|[^a-zA-Zà-ÿÀ-ß])([vV])ous avez juste ([a-zà-ÿ]+(é|ée|és|ées|i|ie|is|ies|u|ue|us|ues|it|ite|its|ise|ises|ert|erte|orte?s?))([^a-zA-Zà-ÿÀ-ß])
?1?2ous venez QQJDE ?3?5
(^|[^a-zA-Zà-ÿÀ-ß])([iI])ls ont juste ([a-zà-ÿ]+(é|ée|és|ées|i|ie|is|ies|u|ue|us|ues|it|ite|its|ise|ises|ert|erte|orte?s?))([^a-zA-Zà-ÿÀ-ß])
?1?2ls viennent QQJDE ?3?5
(^|[^a-zA-Zà-ÿÀ-ß])([eE])lles ont juste ([a-zà-ÿ]+(é|ée|és|ées|i|ie|is|ies|u|ue|us|ues|it|ite|its|ise|ises|ert|erte|orte?s?))([^a-zA-Zà-ÿÀ-ß])
?1?2lles viennent QQJDE ?3?5
(^|[^a-zA-Zà-ÿÀ-ß])([jJ])e suis juste (arrivée?s?|rentrée?s?|entrée?s?|allée?s?|tombée?s?|montée?s?|passée?s?|restée?s?|retournée?s?|partie?s?|sortie?s?|venue?s?|revenue?s?|devenue?s?|descendue?s?)([^a-zA-Zà-ÿÀ-ß])
?1?2e viens QQJDE ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([tT])u es juste (arrivée?s?|rentrée?s?|entrée?s?|allée?s?|tombée?s?|montée?s?|passée?s?|restée?s?|retournée?s?|partie?s?|sortie?s?|venue?s?|revenue?s?|devenue?s?|descendue?s?)([^a-zA-Zà-ÿÀ-ß])
?1?2u viens QQJDE ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([iI])l est juste (arrivée?s?|rentrée?s?|entrée?s?|allée?s?|tombée?s?|montée?s?|passée?s?|restée?s?|retournée?s?|partie?s?|sortie?s?|venue?s?|revenue?s?|devenue?s?|descendue?s?)([^a-zA-Zà-ÿÀ-ß])
?1?2l vient QQJDE ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([eE])lle est juste (arrivée?s?|rentrée?s?|entrée?s?|allée?s?|tombée?s?|montée?s?|passée?s?|restée?s?|retournée?s?|partie?s?|sortie?s?|venue?s?|revenue?s?|devenue?s?|descendue?s?)([^a-zA-Zà-ÿÀ-ß])
?1?2lle vient QQJDE ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([oO])n est juste (arrivée?s?|rentrée?s?|entrée?s?|allée?s?|tombée?s?|montée?s?|passée?s?|restée?s?|retournée?s?|partie?s?|sortie?s?|venue?s?|revenue?s?|devenue?s?|descendue?s?)([^a-zA-Zà-ÿÀ-ß])
?1?2n vient QQJDE ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([nN])ous sommes juste (arrivée?s?|rentrée?s?|entrée?s?|allée?s?|tombée?s?|montée?s?|passée?s?|restée?s?|retournée?s?|partie?s?|sortie?s?|venue?s?|revenue?s?|devenue?s?|descendue?s?)([^a-zA-Zà-ÿÀ-ß])
?1?2ous venons QQJDE ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([vV])ous êtes juste (arrivée?s?|rentrée?s?|entrée?s?|allée?s?|tombée?s?|montée?s?|passée?s?|restée?s?|retournée?s?|partie?s?|sortie?s?|venue?s?|revenue?s?|devenue?s?|descendue?s?)([^a-zA-Zà-ÿÀ-ß])
?1?2ous venez QQJDE ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([iI])ls sont juste (arrivée?s?|rentrée?s?|entrée?s?|allée?s?|tombée?s?|montée?s?|passée?s?|restée?s?|retournée?s?|partie?s?|sortie?s?|venue?s?|revenue?s?|devenue?s?|descendue?s?)([^a-zA-Zà-ÿÀ-ß])
?1?2ls viennent QQJDE ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([eE])lles sont juste (arrivée?s?|rentrée?s?|entrée?s?|allée?s?|tombée?s?|montée?s?|passée?s?|restée?s?|retournée?s?|partie?s?|sortie?s?|venue?s?|revenue?s?|devenue?s?|descendue?s?)([^a-zA-Zà-ÿÀ-ß])
?1?2lles viennent QQJDE ?3?4
QQJDE (vue?s?)([^a-zA-Zà-ÿÀ-ß])
de voir?2
QQJDE (lue?s?)([^a-zA-Zà-ÿÀ-ß])
de lire?2
QQJDE (faite?s?)([^a-zA-Zà-ÿÀ-ß])
de faire?2
QQJDE (prise?s?)([^a-zA-Zà-ÿÀ-ß])
de prendre?2
QQJDE (dite?s?)([^a-zA-Zà-ÿÀ-ß])
de dire?2
QQJDE (mise?s?)([^a-zA-Zà-ÿÀ-ß])
de mettre?2
QQJDE (écrite?s?)([^a-zA-Zà-ÿÀ-ß])
d'écrire?2
QQJDE (eue?s?)([^a-zA-Zà-ÿÀ-ß])
d'avoir?2
QQJDE (été)([^a-zA-Zà-ÿÀ-ß])
d'être?2
QQJDE (venue?s?)([^a-zA-Zà-ÿÀ-ß])
de venir?2
QQJDE (reçue?s?)([^a-zA-Zà-ÿÀ-ß])
de recevoir?2
QQJDE (bue?s?)([^a-zA-Zà-ÿÀ-ß])
de boire?2
QQJDE (connue?s?)([^a-zA-Zà-ÿÀ-ß])
de connaître?2
QQJDE (apprise?s?)([^a-zA-Zà-ÿÀ-ß])
d'apprendre?2
QQJDE (comprise?s?)([^a-zA-Zà-ÿÀ-ß])
de comprendre?2
QQJDE (ouverte?s?)([^a-zA-Zà-ÿÀ-ß])
d'ouvrir?2
QQJDE (offerte?s?)([^a-zA-Zà-ÿÀ-ß])
d'offrir?2
QQJDE (morte?s?)([^a-zA-Zà-ÿÀ-ß])
de mourir?2
QQJDE (née?s?)([^a-zA-Zà-ÿÀ-ß])
de naître?2
QQJDE (revenue?s?)([^a-zA-Zà-ÿÀ-ß])
de revenir?2
QQJDE (devenue?s?)([^a-zA-Zà-ÿÀ-ß])
de devenir?2
QQJDE ([aeiouhéèê][a-zà-ÿ]*)(é|ée|és|ées)([^a-zA-Zà-ÿÀ-ß])
d'?1er?3
QQJDE ([a-zà-ÿ]+)(é|ée|és|ées)([^a-zA-Zà-ÿÀ-ß])
de ?1er?3
QQJDE ([aeiouhé][a-zà-ÿ]*)(du|due|dus|dues)([^a-zA-Zà-ÿÀ-ß])
d'?1dre?3
QQJDE ([a-zà-ÿ]+)(du|due|dus|dues)([^a-zA-Zà-ÿÀ-ß])
de ?1dre?3
QQJDE ([aeiouhé][a-zà-ÿ]*)(i|ie|is|ies)([^a-zA-Zà-ÿÀ-ß])
d'?1ir?3
QQJDE ([a-zà-ÿ]+)(i|ie|is|ies)([^a-zA-Zà-ÿÀ-ß])
de ?1ir?3
QQJDE 
de 
(^|[^a-zA-Zà-ÿÀ-ß])([jJ])'([a-zà-ÿ]+) seulement (un |une )
?1?2e n'?3 qu'?4
(^|[^a-zA-Zà-ÿÀ-ß])([jJ])'([a-zà-ÿ]+) seulement (deux |trois |quatre |cinq |six |dix |cent |quelques |ce |cette |ces |mon |ma |mes |ton |ta |tes |son |sa |ses |notre |nos |votre |vos |leur |leurs |[0-9])
?1?2e n'?3 que ?4
(^|[^a-zA-Zà-ÿÀ-ß])([jJ]e|[tT]u|[iI]l|[eE]lle|[oO]n|[nN]ous|[vV]ous|[iI]ls|[eE]lles) ([aeiouhéèêâîô][a-zà-ÿ]*) seulement (un |une )
?1?2 n'?3 qu'?4
(^|[^a-zA-Zà-ÿÀ-ß])([jJ]e|[tT]u|[iI]l|[eE]lle|[oO]n|[nN]ous|[vV]ous|[iI]ls|[eE]lles) ([aeiouhéèêâîô][a-zà-ÿ]*) seulement (deux |trois |quatre |cinq |six |dix |cent |quelques |ce |cette |ces |mon |ma |mes |ton |ta |tes |son |sa |ses |notre |nos |votre |vos |leur |leurs |[0-9])
?1?2 n'?3 que ?4
(^|[^a-zA-Zà-ÿÀ-ß])([jJ]e|[tT]u|[iI]l|[eE]lle|[oO]n|[nN]ous|[vV]ous|[iI]ls|[eE]lles) ([a-zà-ÿ]+) seulement (un |une )
?1?2 ne ?3 qu'?4
(^|[^a-zA-Zà-ÿÀ-ß])([jJ]e|[tT]u|[iI]l|[eE]lle|[oO]n|[nN]ous|[vV]ous|[iI]ls|[eE]lles) ([a-zà-ÿ]+) seulement (deux |trois |quatre |cinq |six |dix |cent |quelques |ce |cette |ces |mon |ma |mes |ton |ta |tes |son |sa |ses |notre |nos |votre |vos |leur |leurs |[0-9])
?1?2 ne ?3 que ?4
(^|[^a-zA-Zà-ÿÀ-ß])([iI]ls|[eE]lles|[oO]n) ([aeiouhéèê][a-zà-ÿ]*)( à)? mutuellement
?1?2 s'?3
(^|[^a-zA-Zà-ÿÀ-ß])([iI]ls|[eE]lles|[oO]n) ([a-zà-ÿ]+)( à)? mutuellement
?1?2 se ?3
(^|[^a-zA-Zà-ÿÀ-ß])([nN]ous) ([a-zà-ÿ]+)( à)? mutuellement
?1?2 nous ?3
(^|[^a-zA-Zà-ÿÀ-ß])([vV]ous) ([a-zà-ÿ]+)( à)? mutuellement
?1?2 vous ?3
(^|[^a-zA-Zà-ÿÀ-ß])se savent([^a-zA-Zà-ÿ])
?1se connaissent?2
(^|[^a-zA-Zà-ÿÀ-ß])se sait([^a-zA-Zà-ÿ])
?1se connaît?2
(^|[^a-zA-Zà-ÿÀ-ß])([nN])ous nous savons([^a-zA-Zà-ÿ])
?1?2ous nous connaissons?3
(^|[^a-zA-Zà-ÿÀ-ß])([vV])ous vous savez([^a-zA-Zà-ÿ])
?1?2ous vous connaissez?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([jJ])e suis (des (États-Unis|Pays-Bas|Philippines)|du [A-ZÀ-İ])
?1?2e viens ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([tT])u es (des (États-Unis|Pays-Bas|Philippines)|du [A-ZÀ-İ])
?1?2u viens ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([iI])l est (des (États-Unis|Pays-Bas|Philippines)|du [A-ZÀ-İ])
?1?2l vient ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([eE])lle est (des (États-Unis|Pays-Bas|Philippines)|du [A-ZÀ-İ])
?1?2lle vient ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN])ous sommes (des (États-Unis|Pays-Bas|Philippines)|du [A-ZÀ-İ])
?1?2ous venons ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([vV])ous êtes (des (États-Unis|Pays-Bas|Philippines)|du [A-ZÀ-İ])
?1?2ous venez ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([iI])ls sont (des (États-Unis|Pays-Bas|Philippines)|du [A-ZÀ-İ])
?1?2ls viennent ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([eE])lles sont (des (États-Unis|Pays-Bas|Philippines)|du [A-ZÀ-İ])
?1?2lles viennent ?3
(^|[^a-zA-Zà-ÿÀ-ß])([jJ])e suis (de |d')([A-ZÀ-İ])
?1?2e viens ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([tT])u es (de |d')([A-ZÀ-İ])
?1?2u viens ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([iI])l est (de |d')([A-ZÀ-İ])
?1?2l vient ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([eE])lle est (de |d')([A-ZÀ-İ])
?1?2lle vient ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([nN])ous sommes (de |d')([A-ZÀ-İ])
?1?2ous venons ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([vV])ous êtes (de |d')([A-ZÀ-İ])
?1?2ous venez ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([iI])ls sont (de |d')([A-ZÀ-İ])
?1?2ls viennent ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([eE])lles sont (de |d')([A-ZÀ-İ])
?1?2lles viennent ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])Es-tu (de |d')([A-ZÀ-İ])
?1Viens-tu ?2?3
(^|[^a-zA-Zà-ÿÀ-ß])Êtes-vous (de |d')([A-ZÀ-İ])
?1Venez-vous ?2?3
(^|[^a-zA-Zà-ÿÀ-ß])(viens|vient|venons|venez|viennent|Viens-tu|Venez-vous) de (Japon|Canada|Brésil|Mexique|Portugal|Maroc|Pérou|Chili|Vietnam|Liban|Sénégal|Danemark|Luxembourg|Pakistan|Nigéria|Kenya)([^a-zA-Zà-ÿ])
?1?2 du ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(ai|as|a|avons|avez|ont|avais|avait|avions|aviez|avaient|aurai|auras|aura|aurons|aurez|auront) (longs|courts) cheveux([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 les cheveux ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(ai|as|a|avons|avez|ont|avais|avait|avions|aviez|avaient|aurai|auras|aura|aurons|aurez|auront) (yeux|cheveux) 
?1?2 les ?3 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(ai|as|a|avons|avez|ont|avais|avait|avions|aviez|avaient|aurai|auras|aura|aurons|aurez|auront) (beaux|jolis|grands|petits) (yeux|cheveux)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 de ?3 ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([lL]e) (lundi|mardi|mercredi|jeudi|vendredi|samedi|dimanche|week-end)s([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])besoin de (pas|jamais) (de |d')
?1?2 besoin ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])besoin de (pas|jamais) ([aeiouhéèê])
?1?2 besoin d'?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])besoin de (pas|jamais) 
?1?2 besoin de 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])pas de plus ([aeiouhéèêâîôAEIOUHÉ])
?1plus d'?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])pas de plus ([a-zA-ZÀ-ÖØ-öø-ÿ])
?1plus de ?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])aux des ([a-zA-ZÀ-ÖØ-öø-ÿ])
?1aux ?2
(^|[.!?] |«)Allons( ?[!.])
?1Allons-y?2
([^ ]) , 
?1, 
(^|[.!?] |«)(Les |L'|Le |La |Me |M'|Te |T'|Nous |Vous |Lui |Leur )(a|avait|aura) (il|elle|on) 
?1?2?3-t-?4 
(^|[.!?] |«)(Les |L'|Le |La |Me |M'|Te |T'|Nous |Vous |Lui |Leur )(as|avons|avez|ont|avais|avions|aviez|avaient|auras|aurons|aurez|auront) (tu|nous|vous|ils|elles) 
?1?2?3-?4 
(^|[.!?] |«)Les (as|avons|avez|ont|avais|avions|aviez|avaient)-(tu|nous|vous|ils|elles) ([a-zà-ÿ]*é|[a-zà-ÿ]*(vu|lu|connu|reçu|perdu|vendu|attendu|entendu|rendu|bu|cru|tenu|ouvert|offert|suivi|fini|choisi|dit|écrit|traduit))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Les ?2-?3 ?4s?6
(^|[.!?] |«)Les (a|avait)-t-(il|elle|on) ([a-zà-ÿ]*é|[a-zà-ÿ]*(vu|lu|connu|reçu|perdu|vendu|attendu|entendu|rendu|bu|cru|tenu|ouvert|offert|suivi|fini|choisi|dit|écrit|traduit))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Les ?2-t-?3 ?4s?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])([lL])e (deux|trois|quatre|cinq|six|sept|huit|neuf|dix|onze|douze|quinze|vingt|cent) ([a-zà-ÿ]+s)([^a-zA-ZÀ-ÖØ-öø-ÿ'-]|$)
?1?2es ?3 ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])([lL])es (deux|trois|quatre|cinq|six|sept|huit|neuf|dix|onze|douze|quinze|vingt) mars([^a-zA-ZÀ-ÖØ-öø-ÿ'-]|$)
?1?2e ?3 mars?4
(^|[.!?] |[«"] ?)(Est|Était|Sera|Serait) ce ([a-zà-ÿ])
?1?2-ce ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([qQ])ue qu(e |')
?1?2u?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([lL]es (ai|as|a|avons|avez|ont|avais|avait|avions|aviez|avaient|aurai|auras|aura|aurons|aurez|auront) (pas |jamais |déjà |)([a-zà-ÿ]*é|[a-zà-ÿ]*(vu|lu|connu|reçu|perdu|vendu|attendu|entendu|rendu|battu|bu|cru|tenu|ouvert|offert|suivi|fini|choisi|servi|dit|écrit|conduit|construit|détruit|traduit)))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2s?7
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(n'|ne )(ai|as|a|avons|avez|ont|suis|es|est|sommes|êtes|sont) pas ([a-zà-ÿ]+) encore([.,;:!?]|$)
?1?2?3 pas encore ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+-(t-)?(je|tu|il|elle|on|nous|vous|ils|elles)) ([a-zà-ÿ]+) déjà ?([?])
?1?2 déjà ?5?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(n'|ne )((me |te |se |nous |vous |le |la |les |lui |leur |m'|t'|s'|l')?)(ai|as|a|avons|avez|ont|suis|es|est|sommes|êtes|sont) pas ([a-zà-ÿ]+)( [^.,;:!?]*)? encore([.,;:!?]|$)
?1?2?3?5 pas encore ?6?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(n'|ne )([a-zà-ÿ]+) pas ([a-zà-ÿ]+) pas du tout([.,;:!?]|$)
?1?2?3 pas du tout ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(dis|dit|dirai|diras|dira|dirons|direz|diront|dire|demande|demandes|demandé|demanderai|montre|montré|montrerai|écris|écrit|parle|parlé)( pas)? personne([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 à personne?4
