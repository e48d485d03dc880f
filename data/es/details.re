(^|[^a-zA-Zà-ÿÀ-ß])de el([^a-zA-Zà-ÿÀ-ß]|$)
?1del?2
(^|[^a-zA-Zà-ÿÀ-ß])De el([^a-zA-Zà-ÿÀ-ß]|$)
?1Del?2
(^|[^a-zA-Zà-ÿÀ-ß])a el([^a-zA-Zà-ÿÀ-ß]|$)
?1al?2
(^|[^a-zA-Zà-ÿÀ-ß])A el([^a-zA-Zà-ÿÀ-ß]|$)
?1Al?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Uu]n|[Bb]uen|[Pp]rimer|[Tt]ercer)o ([a-zñáéíóú])
?1?2 ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Aa]lg|[Nn]ing)uno ([a-zñáéíóú])
?1?2ún ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Gg]ran)de ([a-zñáéíóú])
?1?2 ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Uu]n|[Bb]uen|[Pp]rimer|[Tt]ercer) (de|del|y|e|o|u|para|en|con|que|a|al|por|pero|como|sin|es|son|era|fue|si|cuando|porque|ni|ya)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2o ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Aa]lg|[Nn]ing)ún (de|del|y|e|o|u|para|en|con|que|a|al|por|pero|como|sin|es|son|era|fue|si|cuando|porque|ni|ya)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2uno ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Gg]ran) (de|del|y|e|o|u|para|en|con|que|a|al|por|pero|como|sin|es|son|era|fue|si|cuando|porque|ni|ya)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2de ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Ee]s|[Ee]ra|[Ff]ue|[Ss]erá|[Ss]ería|[Ee]stá|[Ee]staba|[Ee]star|[Ss]er|[Ss]ea) ([Bb]uen|[Pp]rimer|[Tt]ercer)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?3o?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Ee]s|[Ee]ra|[Ff]ue|[Ss]erá|[Ss]ería|[Ee]stá|[Ee]staba|[Ee]star|[Ss]er|[Ss]ea) ([Gg]ran)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?3de?4
