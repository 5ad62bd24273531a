// queue 3000
uniform sampler2D _MainTex;
uniform float _FieldReach;    // em from the outline to either end of the field
uniform float _OutlineWidth;  // em
uniform vec4 _OutlineColor;

#include "atmosphere.glsl"

in vec2 v_uv;
in vec4 v_color;
in vec3 v_worldPosition;

out vec4 fragColor;

void main() {
    float distanceEm = (texture(_MainTex, v_uv).a - 0.5) * 2.0 * _FieldReach;
    // How many em one pixel of the screen spans here, so that edges stay one pixel soft at any distance.
    float emPerPixel = max(fwidth(distanceEm), 1e-5);
    float fill = clamp(distanceEm / emPerPixel + 0.5, 0.0, 1.0);
    float outline = _OutlineWidth > 0.0 ? clamp((distanceEm + _OutlineWidth) / emPerPixel + 0.5, 0.0, 1.0) : 0.0;
    vec4 color = vec4(v_color.rgb, v_color.a * fill);
    vec4 under = vec4(_OutlineColor.rgb, _OutlineColor.a * outline);
    float alpha = color.a + under.a * (1.0 - color.a);
    if (alpha <= 0.002) discard;
    vec3 rgb = (color.rgb * color.a + under.rgb * under.a * (1.0 - color.a)) / alpha;
    fragColor = vec4(mix(rgb, u_fogColor, FogAmount(v_worldPosition)), alpha);
}
